#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace orvane {

// The first row of a fetch limited to one, or none.
template <typename T>
std::optional<T> firstRow(std::vector<T> list) {
    if (list.empty()) {
        return std::nullopt;
    }
    return std::move(list.front());
}

}  // namespace orvane
