#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The card's own light or dark look; it never follows the desktop's scheme.
enum class ShareCardAppearance { light, dark };

template <>
struct EnumText<ShareCardAppearance> {
    static constexpr std::array<std::pair<ShareCardAppearance, std::string_view>, 2> values{
        {{ShareCardAppearance::light, "light"}, {ShareCardAppearance::dark, "dark"}}};
};

// "Light" / "Dark", as the sheet's picker shows them.
constexpr std::string_view shareCardAppearanceLabel(ShareCardAppearance appearance) {
    return appearance == ShareCardAppearance::light ? "Light" : "Dark";
}

// In the picker's order.
inline constexpr std::array<ShareCardAppearance, 2> allShareCardAppearances{ShareCardAppearance::light,
                                                                            ShareCardAppearance::dark};

}  // namespace orvane
