/*
 * Translates sprite groups to folder names and back. The reverse lookup walks the list of groups
 * and compares each one's folderName(), so a spelling is kept in one place. A new group therefore
 * needs an entry in both the list and the switch.
 */
#include "arena/scene/ArenaSpriteGroup.h"

namespace orvane {

const std::array<ArenaSpriteGroup, 9>& allArenaSpriteGroups() {
    // Static storage keeps the returned reference valid after the call.
    static constexpr std::array<ArenaSpriteGroup, 9> groups{
        ArenaSpriteGroup::prayerBook, ArenaSpriteGroup::orbs,          ArenaSpriteGroup::minimapFrame,
        ArenaSpriteGroup::compass,    ArenaSpriteGroup::inventory,     ArenaSpriteGroup::tabs,
        ArenaSpriteGroup::hitsplats,  ArenaSpriteGroup::overheadIcons, ArenaSpriteGroup::tileMarkers};
    return groups;
}

std::string_view folderName(ArenaSpriteGroup group) {
    switch (group) {
        case ArenaSpriteGroup::prayerBook:
            return "prayerBook";
        case ArenaSpriteGroup::orbs:
            return "orbs";
        case ArenaSpriteGroup::minimapFrame:
            return "minimapFrame";
        case ArenaSpriteGroup::compass:
            return "compass";
        case ArenaSpriteGroup::inventory:
            return "inventory";
        case ArenaSpriteGroup::tabs:
            return "tabs";
        case ArenaSpriteGroup::hitsplats:
            return "hitsplats";
        case ArenaSpriteGroup::overheadIcons:
            return "overheadIcons";
        case ArenaSpriteGroup::tileMarkers:
            // Leaves for the return after the switch, which gives every path a value; a number
            // outside the enumerators also yields "tileMarkers".
            break;
    }
    return "tileMarkers";
}

std::optional<ArenaSpriteGroup> arenaSpriteGroupFromRaw(std::string_view raw) {
    for (const ArenaSpriteGroup group : allArenaSpriteGroups()) {
        if (folderName(group) == raw) {
            return group;
        }
    }
    // Reached by an empty or differently cased name.
    return std::nullopt;
}

}  // namespace orvane
