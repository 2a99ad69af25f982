#pragma once

#include <cstdint>

namespace orvane {

// A key combination in X11 terms: a key's keysym (a letter in lower case)
// and the modifier bits that must be held with it, no more and no fewer.
struct GlobalHotKeyCombination {
    std::uint32_t keysym = 0;
    std::uint16_t modifiers = 0;

    friend bool operator==(const GlobalHotKeyCombination&, const GlobalHotKeyCombination&) = default;
};

}  // namespace orvane
