#pragma once

#include <cstddef>
#include <vector>

namespace orvane {

// A Today list draws a divider under each row except one that carries the
// last row's id, so a repeated last id never leaves a dangling rule.
template <typename Row>
bool todayRowHasDivider(const std::vector<Row>& rows, std::size_t index) {
    return index < rows.size() && rows[index].id != rows.back().id;
}

}  // namespace orvane
