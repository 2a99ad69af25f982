#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvane {

// The folders of "ArenaAssets/ui", one per kind of interface sprite.
enum class ArenaSpriteGroup {
    prayerBook,
    orbs,
    minimapFrame,
    compass,
    inventory,
    tabs,
    hitsplats,
    overheadIcons,
    tileMarkers
};

// The folder name: the case name spelled exactly.
std::string_view folderName(ArenaSpriteGroup group);
// Exactly one of the nine folder names (case-sensitive), else none.
std::optional<ArenaSpriteGroup> arenaSpriteGroupFromRaw(std::string_view raw);
const std::array<ArenaSpriteGroup, 9>& allArenaSpriteGroups();

}  // namespace orvane
