/*
 * Supplies one of two fixed palettes, picked by the card's appearance alone.
 */
#include "features/sessions/ShareCardColors.h"

namespace orvane {
namespace {

// Packs red, green and blue into one number, so each must stay within 0 to 255: (247, 242, 231)
// gives 0xF7F2E7.
constexpr SrgbColor shareCardRgb(unsigned r, unsigned g, unsigned b) { return SrgbColor{(r << 16) | (g << 8) | b}; }

}  // namespace

ShareCardColors ShareCardColors::forAppearance(ShareCardAppearance appearance) {
    if (appearance == ShareCardAppearance::light) {
        // The values fill the struct by position, so they must keep its member order.
        return {shareCardRgb(247, 242, 231), shareCardRgb(232, 226, 213), shareCardRgb(118, 84, 46),
                shareCardRgb(41, 39, 31),    shareCardRgb(98, 92, 78),    shareCardRgb(154, 97, 26)};
    }
    return {shareCardRgb(25, 27, 26),    shareCardRgb(37, 40, 34),    shareCardRgb(56, 54, 47),
            shareCardRgb(232, 223, 202), shareCardRgb(180, 170, 150), shareCardRgb(208, 154, 67)};
}

}  // namespace orvane
