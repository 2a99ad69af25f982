#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct DropShadow {
    double opacity;
    double radius;
    double offsetY;
};

// The brand mark's shadow grows with its size but never below one point.
DropShadow brandMarkShadow(double size);

// The suede texture is never stronger than 0.2.
double materialTextureOpacity(double requested);

// The placeholder's corner cut: 18 % of its side, at least 4 points.
double missingIconCornerCut(double size);

// Attribution and source address, those present, joined by " · ".
std::string attributionDescription(const std::optional<std::string>& attribution,
                                   const std::optional<std::string>& sourceUrl);

}  // namespace orvane
