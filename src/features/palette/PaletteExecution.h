#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "features/palette/PaletteCommandTarget.h"
#include "features/palette/PaletteItem.h"

namespace orvane {

// What choosing a row does, and the palette's keyboard selection.
class PaletteExecution {
public:
    static constexpr std::string_view newNoteBody = "New note";

    // Closes the palette first, then performs the row's action.
    static void execute(const PaletteAction& action, PaletteCommandTarget& target);
    // Runs the selected row when the selection is inside the list; reports whether it ran.
    static bool executeSelected(const std::vector<PaletteItem>& results, std::ptrdiff_t selectedIndex,
                                PaletteCommandTarget& target);

    // The arrows clamp to the list; there is no wrap-around.
    static std::ptrdiff_t movedUp(std::ptrdiff_t selectedIndex);
    static std::ptrdiff_t movedDown(std::ptrdiff_t selectedIndex, std::size_t resultCount);
};

}  // namespace orvane
