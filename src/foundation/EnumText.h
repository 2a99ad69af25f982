#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// Text raw values of an enumeration. Each enumeration specialises EnumText
// with `static constexpr std::array<std::pair<E, std::string_view>, N> values`
// listing its cases in declaration order.
template <typename E>
struct EnumText;

template <typename E>
constexpr std::string_view toString(E value) {
    for (const auto& [candidate, text] : EnumText<E>::values) {
        if (candidate == value) {
            return text;
        }
    }
    return {};
}

// The case whose raw value is exactly the text (letter case matters), or nothing.
template <typename E>
constexpr std::optional<E> fromString(std::string_view text) {
    for (const auto& [candidate, raw] : EnumText<E>::values) {
        if (raw == text) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
