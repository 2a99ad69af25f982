#pragma once

#include <optional>
#include <string>

#include "features/palette/PaletteAction.h"

namespace orvane {

// One row of the command palette. Title, subtitle and kind label are
// matched against the query; the symbol and the id never are.
struct PaletteItem {
    std::string id;
    std::string title;
    std::optional<std::string> subtitle;
    std::string systemImage;
    std::string kindLabel;
    PaletteAction action;
};

}  // namespace orvane
