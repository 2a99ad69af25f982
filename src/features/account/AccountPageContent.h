#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/account/AccountPageState.h"
#include "foundation/Instant.h"
#include "kit/FreshnessState.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

// What the Account page shows, worked out from the model's state at the
// moment it is drawn. The widgets only lay these texts out.
struct AccountPageContent {
    // Page widths from this one up show skills and activities side by side.
    static constexpr int sideBySideMinimumWidth = 760;
    // Below this page width each table's rank goes under its name and the
    // snapshot's badges under its title: a row of every figure no longer fits.
    static constexpr int compactBelowWidth = 480;
    // A snapshot this old (6 hours) or older is shown as stale.
    static constexpr std::int64_t staleAfterSeconds = 21600;

    struct FetchPanel {
        std::string title;        // "Connect a character" or "Jagex connection"
        std::string buttonTitle;  // "Connect & fetch" or "Refresh snapshot"
        bool buttonEnabled = false;
        bool showsProgress = false;

        friend bool operator==(const FetchPanel&, const FetchPanel&) = default;
    };

    struct OfflineNotice {
        std::string message;
        std::optional<Instant> lastUpdated;

        friend bool operator==(const OfflineNotice&, const OfflineNotice&) = default;
    };

    struct GearTile {
        std::int64_t slot = 0;
        std::string slotText;
        std::string itemText;

        friend bool operator==(const GearTile&, const GearTile&) = default;
    };

    enum class GearBody { issue, hint, tiles };

    struct GearStrip {
        // The newest capture's time; no badge without one.
        std::optional<Instant> capturedAt;
        GearBody body = GearBody::hint;
        std::string issue;
        std::vector<GearTile> tiles;

        friend bool operator==(const GearStrip&, const GearStrip&) = default;
    };

    struct SkillRow {
        std::string name;
        std::string levelText;
        std::string xpText;
        std::string rankText;

        friend bool operator==(const SkillRow&, const SkillRow&) = default;
    };

    struct ActivityRow {
        std::string name;
        std::string scoreText;
        std::string rankText;

        friend bool operator==(const ActivityRow&, const ActivityRow&) = default;
    };

    struct XPWindowText {
        std::string label;
        std::string gainedText;
        bool notEnoughHistory = false;

        friend bool operator==(const XPWindowText&, const XPWindowText&) = default;
    };

    struct SnapshotSection {
        Instant fetchedAt;
        std::string fetchedAtText;
        FreshnessState freshness = FreshnessState::cached;
        std::string skillsDetail;
        std::vector<SkillRow> skills;
        std::string activitiesDetail;
        std::vector<ActivityRow> activities;
        std::array<XPWindowText, 2> xpWindows;

        friend bool operator==(const SnapshotSection&, const SnapshotSection&) = default;
    };

    // What follows the gear strip.
    enum class Ending { snapshot, emptyState, nothing };

    FetchPanel fetchPanel;
    // One backup banner per start-up warning, in order.
    std::vector<std::string> backupWarnings;
    std::optional<OfflineNotice> offline;
    GearStrip gear;
    Ending ending = Ending::emptyState;
    // Under "No hiscore snapshot yet": the next step, which is the fetch
    // button once a name is entered.
    std::string emptyStateMessage;
    std::optional<SnapshotSection> snapshot;

    static AccountPageContent make(const AccountPageState& state, Instant now, const LocalizedFormatter& format);

    static FetchPanel fetchPanelOf(const AccountPageState& state);
    static std::string emptyStateMessageOf(const AccountPageState& state, const FetchPanel& fetchPanel);
    static GearStrip gearStripOf(const AccountPageState& state);
    static SnapshotSection snapshotSectionOf(const AccountPageState& state, const HiscoreSnapshot& current, Instant now,
                                             const LocalizedFormatter& format);
    static FreshnessState snapshotFreshness(Instant fetchedAt, Instant now);
    // The content pack's name of the item, else "Item " and its id.
    static std::string gearItemText(std::int64_t itemID, const std::vector<GameItem>& items);
    // "24 skills · 83 activities": everything stored with the snapshot.
    static std::string historyDetail(const HiscoreSnapshot& snapshot);
    // Dismissing a banner removes every warning with its message.
    static std::vector<PlayerDatabaseWarning> withoutWarning(std::vector<PlayerDatabaseWarning> warnings,
                                                             const std::string& message);

    friend bool operator==(const AccountPageContent&, const AccountPageContent&) = default;
};

}  // namespace orvane
