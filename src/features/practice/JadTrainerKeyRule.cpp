/*
 * Lowers the pressed text and compares it with each binding in turn; with magic and ranged both on
 * "q", "Q" gives magic.
 */
#include "features/practice/JadTrainerKeyRule.h"

#include "foundation/UnicodeCase.h"

namespace orvane {

std::optional<JadPrayer> JadTrainerKeyRule::prayerFor(std::string_view keyText, const JadTrainerKeyBindings& bindings) {
    if (keyText.empty()) {
        return std::nullopt;
    }
    const std::string key = unicodeLowercased(keyText);
    if (key == unicodeLowercased(bindings.magic)) {
        return JadPrayer::magic;
    }
    if (key == unicodeLowercased(bindings.ranged)) {
        return JadPrayer::ranged;
    }
    if (key == unicodeLowercased(bindings.off)) {
        // A match too: none means the "off" key was pressed, while nullopt means the key is
        // unbound.
        return JadPrayer::none;
    }
    return std::nullopt;
}

}  // namespace orvane
