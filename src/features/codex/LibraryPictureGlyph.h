#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/content/GameBoss.h"
#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

// The glyph a library card shows while it has no picture (offline, or the
// wiki gave none): one per item category, by the item's worn slot or what its
// name says it is, and one per kind of boss. Symbol names of SymbolGlyphs.
struct LibraryPictureGlyph {
    static std::string forItem(std::string_view itemName, std::optional<DpsEquipmentSlot> wornSlot);
    static std::string forBoss(const GameBoss& boss);
};

}  // namespace orvane
