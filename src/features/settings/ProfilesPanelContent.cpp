/*
 * Derives the profiles panel's texts and row decisions from the profiles, lists and names passed
 * in, and keeps no state. The line confirming an archive needs the archived list as read after the
 * operation returned; an earlier list would yield no line.
 */
#include "features/settings/ProfilesPanelContent.h"

#include <algorithm>

#include "foundation/UnicodeWhitespace.h"

namespace orvane {

std::string ProfilesPanelContent::activeDetail(const std::vector<PlayerProfile>& listed) {
    const auto active = std::ranges::count_if(listed, [](const PlayerProfile& p) { return p.isActive; });
    const auto activeText = std::to_string(active) + " active";
    // An empty list also lands here and reads "0 active".
    if (static_cast<std::size_t>(active) == listed.size()) {
        return activeText;
    }
    return std::to_string(listed.size()) + (listed.size() == 1 ? " profile, " : " profiles, ") + activeText;
}

bool ProfilesPanelContent::dividerAfter(const PlayerProfile& row, const std::vector<PlayerProfile>& active) {
    // The empty check must come first, since back() on an empty vector is undefined. Rows are
    // compared by id, so the row may be a copy of the list's entry.
    return !active.empty() && row.id != active.back().id;
}

std::string ProfilesPanelContent::archiveMessage(const PlayerProfile& profile) {
    return "\"" + profile.name + "\" will be hidden from the sidebar. Its data stays on this computer.";
}

std::optional<std::string> ProfilesPanelContent::archivedLine(const PlayerProfile& target,
                                                              const std::vector<PlayerProfile>& archivedAfter) {
    const bool archived = std::ranges::any_of(archivedAfter, [&](const PlayerProfile& p) { return p.id == target.id; });
    if (!archived) {
        return std::nullopt;
    }
    return "Archived " + target.name + ".";
}

bool ProfilesPanelContent::canSubmitName(std::string_view name) { return !whitespace::isBlank(name); }

}  // namespace orvane
