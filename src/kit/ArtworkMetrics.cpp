/*
 * Computes artwork measurements with fixed limits and builds the attribution line.
 */
#include "kit/ArtworkMetrics.h"

#include <algorithm>

namespace orvane {

// At size 20 the radius is 1.2, while the offset, 0.8, is raised to 1.
DropShadow brandMarkShadow(double size) { return {0.30, std::max(size * 0.06, 1.0), std::max(size * 0.04, 1.0)}; }

double materialTextureOpacity(double requested) { return std::min(std::max(requested, 0.0), 0.2); }

double missingIconCornerCut(double size) { return std::max(size * 0.18, 4.0); }

std::string attributionDescription(const std::optional<std::string>& attribution,
                                   const std::optional<std::string>& sourceUrl) {
    std::string text;
    if (attribution && !attribution->empty()) {
        text = *attribution;
    }
    if (sourceUrl) {
        // An empty attribution counts as absent, so the address then stands without a separator.
        text += text.empty() ? *sourceUrl : " · " + *sourceUrl;
    }
    return text;
}

}  // namespace orvane
