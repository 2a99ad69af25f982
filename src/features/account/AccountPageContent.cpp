/*
 * Turns an AccountPageState into the texts and flags of the Account page without changing the
 * state. make is the entry point and builds the fetch panel before the empty-state message, which
 * quotes its button title. The snapshot section is built only when there is a current snapshot.
 * The current time comes in as a parameter, so freshness is judged against the caller's clock.
 */
#include "features/account/AccountPageContent.h"

#include <algorithm>
#include <chrono>

#include "features/account/AccountSkillOrder.h"
#include "features/account/XPGainedWindow.h"

namespace orvane {

namespace {

// Only spaces and tabs: a name of line breaks may still be sent, and the
// fetch itself then explains what is wrong with it.
bool isBlank(const std::string& text) {
    // Empty text counts as blank too, since all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The caller chooses the text for a missing rank: skills show a dash, activities "Unranked".
std::string rankText(const std::optional<std::int64_t>& rank, const char* absent, const LocalizedFormatter& format) {
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on `"literal" + std::string`.
    return rank ? std::string("#").append(format.grouped(*rank)) : absent;
}

}  // namespace

AccountPageContent::FetchPanel AccountPageContent::fetchPanelOf(const AccountPageState& state) {
    // An active profile changes only the wording. Whether the button works depends on the name and
    // on a running fetch.
    const bool connected = state.activeProfile() != nullptr;
    return FetchPanel{
        .title = connected ? "Jagex connection" : "Connect a character",
        .buttonTitle = connected ? "Refresh snapshot" : "Connect & fetch",
        .buttonEnabled = !state.isFetchingHiscores && !isBlank(state.rsn),
        .showsProgress = state.isFetchingHiscores,
    };
}

std::string AccountPageContent::emptyStateMessageOf(const AccountPageState& state, const FetchPanel& fetchPanel) {
    if (isBlank(state.rsn)) {
        return "Enter your RSN above to save the first public Jagex snapshot on this computer.";
    }
    // Takes the title from the panel so that the message names the button as it is labelled at
    // that moment.
    return "Press " + fetchPanel.buttonTitle + " above to save the first public Jagex snapshot on this computer.";
}

std::string AccountPageContent::gearItemText(std::int64_t itemID, const std::vector<GameItem>& items) {
    // A linear search for each tile; if two items share an id, the first one names it.
    const auto found =
        std::find_if(items.begin(), items.end(), [itemID](const GameItem& item) { return item.id == itemID; });
    return found == items.end() ? "Item " + std::to_string(itemID) : found->name;
}

AccountPageContent::GearStrip AccountPageContent::gearStripOf(const AccountPageState& state) {
    GearStrip strip;
    if (!state.gearSnapshots.empty()) {
        // The front is the newest capture, as gearSnapshots is kept newest first. The time is set
        // even when an issue replaces the tiles.
        strip.capturedAt = state.gearSnapshots.front().capturedAt;
    }
    // An issue comes first: it hides the tiles even if items are present.
    if (state.gearIssue) {
        strip.body = GearBody::issue;
        strip.issue = *state.gearIssue;
    } else if (state.latestGearItems.empty()) {
        strip.body = GearBody::hint;
    } else {
        strip.body = GearBody::tiles;
        for (const auto& item : state.latestGearItems) {
            strip.tiles.push_back({item.slot, item.slotLabel(), gearItemText(item.itemID, state.items)});
        }
    }
    return strip;
}

FreshnessState AccountPageContent::snapshotFreshness(Instant fetchedAt, Instant now) {
    // An age of exactly 21600 seconds is already stale, 21599 is still cached. A fetch time later
    // than now gives a negative age and counts as cached.
    return now - fetchedAt >= std::chrono::seconds(staleAfterSeconds) ? FreshnessState::stale : FreshnessState::cached;
}

std::string AccountPageContent::historyDetail(const HiscoreSnapshot& snapshot) {
    return std::to_string(snapshot.skills.size()) + " skills \u00b7 " + std::to_string(snapshot.activities.size()) +
           " activities";
}

AccountPageContent::SnapshotSection AccountPageContent::snapshotSectionOf(const AccountPageState& state,
                                                                          const HiscoreSnapshot& current, Instant now,
                                                                          const LocalizedFormatter& format) {
    SnapshotSection section;
    section.fetchedAt = current.fetchedAt;
    section.fetchedAtText = format.dateTime(current.fetchedAt);
    section.freshness = snapshotFreshness(current.fetchedAt, now);

    section.skillsDetail = std::to_string(current.skills.size()) + " rows";
    // The sorted pointers refer to current.skills, so current must stay unchanged during the loop.
    for (const HiscoreSkill* skill : AccountSkillOrder::sorted(current.skills, state.skillOrder)) {
        section.skills.push_back({skill->name, "Level " + std::to_string(skill->level),
                                  format.grouped(skill->xp) + " XP", rankText(skill->rank, "\u2014", format)});
    }
    for (const auto& activity : current.activities) {
        // Activities without a score, or with a score of 0, get no row.
        if (activity.score && *activity.score > 0) {
            section.activities.push_back(
                {activity.name, format.grouped(*activity.score), rankText(activity.rank, "Unranked", format)});
        }
    }
    // Counted after the filter, unlike historyDetail: 83 stored activities with 5 scores above 0
    // read "5 scored".
    section.activitiesDetail = std::to_string(section.activities.size()) + " scored";

    // The index also addresses section.xpWindows, which has two slots, so another window needs a
    // larger array in the header as well.
    const std::array<std::pair<const char*, std::int64_t>, 2> windows{{{"Last 7 days", 7}, {"Last 30 days", 30}}};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto window = XPGainedWindow::measure(windows[i].first, windows[i].second, current, state.snapshots);
        // A measured gain is never negative, so the plus sign can be fixed. The flag separates a
        // true gain of 0 from a window with no snapshot old enough.
        section.xpWindows[i] = {window.label, std::string("+").append(format.grouped(window.gained)).append(" XP"),
                                !window.baselineIndex.has_value()};
    }
    return section;
}

AccountPageContent AccountPageContent::make(const AccountPageState& state, Instant now,
                                            const LocalizedFormatter& format) {
    AccountPageContent content;
    content.fetchPanel = fetchPanelOf(state);
    for (const auto& warning : state.startupWarnings) {
        content.backupWarnings.push_back(warning.message);
    }
    // Independent of the ending: an earlier snapshot is still shown below the notice, and its
    // fetch time becomes lastUpdated.
    if (state.fetchIssue) {
        content.offline = OfflineNotice{
            *state.fetchIssue, state.currentSnapshot ? std::optional(state.currentSnapshot->fetchedAt) : std::nullopt};
    }
    content.gear = gearStripOf(state);
    if (state.currentSnapshot) {
        content.ending = Ending::snapshot;
        content.snapshot = snapshotSectionOf(state, *state.currentSnapshot, now, format);
    } else {
        // During a fetch with no snapshot yet, the prompt to press the button is left out.
        content.ending = state.isFetchingHiscores ? Ending::nothing : Ending::emptyState;
    }
    content.emptyStateMessage = emptyStateMessageOf(state, content.fetchPanel);
    return content;
}

std::vector<PlayerDatabaseWarning> AccountPageContent::withoutWarning(std::vector<PlayerDatabaseWarning> warnings,
                                                                      const std::string& message) {
    // Compares the whole message; the remaining warnings keep their order.
    std::erase_if(warnings, [&](const PlayerDatabaseWarning& warning) { return warning.message == message; });
    return warnings;
}

}  // namespace orvane
