#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Json.h"

namespace orvane::contentbuild {

// One authored supply icon: pixel rows of palette letters turned into RGBA.
struct SupplyIcon {
    std::int64_t itemID = 0;
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::vector<std::uint8_t> png() const;
};

struct SupplyIcons {
    // The icons of content/supply-icons.json: exactly one per item the drill's
    // inventory shows. Throws with the item's id and name on a malformed grid,
    // palette or list.
    static std::vector<SupplyIcon> read(const Json& document);
};

}  // namespace orvane::contentbuild
