#pragma once

#include <vector>

#include "ArenaUiSprites.h"

namespace orvane::arenaassets {

// The drill's side-panel art: the inventory backdrop, the fifteen interface
// tabs, the four status orbs, the minimap frame and compass and one picture
// per prayer of the book. Frames are drawn by rule; the symbols on them are
// palette-letter grids.
std::vector<ArenaUiSprite> allArenaPanelSprites();

}  // namespace orvane::arenaassets
