#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvane {

// One case of an enumeration stored as text, with that text.
template <typename E>
struct RawValue {
    E value;
    std::string_view raw;
};

// The case whose text equals `raw` exactly (case included), or nothing.
template <typename E, std::size_t N>
constexpr std::optional<E> fromRawValue(const std::array<RawValue<E>, N>& table, std::string_view raw) {
    for (const auto& entry : table) {
        if (entry.raw == raw) {
            return entry.value;
        }
    }
    return std::nullopt;
}

template <typename E, std::size_t N>
constexpr std::string_view toRawValue(const std::array<RawValue<E>, N>& table, E value) {
    for (const auto& entry : table) {
        if (entry.value == value) {
            return entry.raw;
        }
    }
    return {};
}

}  // namespace orvane
