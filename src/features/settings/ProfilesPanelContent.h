#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/profiles/PlayerProfile.h"

namespace orvane {

// What the Settings profiles panel and its sheets show and offer, without widgets.
struct ProfilesPanelContent {
    static constexpr const char* intro =
        "Switch, rename, or archive local character profiles. Only one profile drives the app at a time.";

    // The header's count of the listed (not archived) profiles: "1 active"
    // when every one listed is the active one, else "2 profiles, 1 active",
    // since only one profile drives the app at a time.
    static std::string activeDetail(const std::vector<PlayerProfile>& listed);
    // Archive is offered on every row while at least two profiles are not archived.
    static bool offersArchive(std::size_t activeCount) { return activeCount >= 2; }
    static bool offersSwitch(const PlayerProfile& profile) { return !profile.isActive; }
    // Every row but the list's last is followed by a divider.
    static bool dividerAfter(const PlayerProfile& row, const std::vector<PlayerProfile>& active);
    // The confirmation quotes the profile's own name, not its display name.
    static std::string archiveMessage(const PlayerProfile& profile);
    // "Archived <name>." only when the store took the archive: the profile is
    // among the archived ones once the model's operation has returned.
    static std::optional<std::string> archivedLine(const PlayerProfile& target,
                                                   const std::vector<PlayerProfile>& archivedAfter);
    // Create and Save need a name that is not blank (white space and line breaks).
    static bool canSubmitName(std::string_view name);
};

}  // namespace orvane
