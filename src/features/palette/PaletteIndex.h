#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "features/palette/PaletteItem.h"

namespace orvane {

// The palette's rows with their texts lower-cased, and split into
// characters where they are not plain ASCII, once per change of the lists:
// a key press then only scores them instead of folding every text again.
class PaletteIndex {
public:
    PaletteIndex() = default;
    // `itemKeys`, empty or one per row: the catalogue key of an item row, so
    // the content search's hit for the same item can take its place.
    explicit PaletteIndex(std::vector<PaletteItem> rows, std::vector<std::string> itemKeys = {});

    std::size_t size() const { return rows_.size(); }

    // The score of a content hit whose texts the letters do not match.
    static constexpr int contentHitFloorScore = 0;

    // At most `limit` rows: for a blank query the rows in order, else the
    // matching ones (and every content hit) by score, highest first, equal
    // scores in order. `hitRows` follow the indexed rows; an indexed item
    // whose key is in `foundItemKeys` gives way to its hit.
    std::vector<PaletteItem> results(std::string_view query, std::vector<PaletteItem> hitRows,
                                     const std::unordered_set<std::string>& foundItemKeys, std::size_t limit) const;

private:
    struct Text {
        std::string lowered;
        bool singleByte = true;
        std::vector<std::string> characters;  // only when not single-byte
    };
    struct Row {
        PaletteItem item;
        std::string itemKey;
        std::vector<Text> texts;  // title, subtitle, kind
    };
    static Row indexed(PaletteItem item, std::string itemKey);

    std::vector<Row> rows_;
};

}  // namespace orvane
