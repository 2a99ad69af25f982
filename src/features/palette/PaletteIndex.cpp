/*
 * Ranks palette rows against a typed query. Item texts are folded to lower case when the index is
 * built, and a query later passes through the same folding, so both sides compare alike. A flag on
 * each text says whether one byte is one character, and it picks between the byte scorer and the
 * character scorer. For a non-blank query, content hits are prepared on the spot, scored beside
 * the stored rows and kept even without a match.
 */
#include "features/palette/PaletteIndex.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "features/palette/PaletteFuzzySearch.h"
#include "foundation/GraphemeText.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

// Lower-cases in one pass when the text is one byte per character (ASCII
// without CR LF) and reports whether it was; other text is left for full
// Unicode case mapping.
bool paletteSingleByteLowercased(std::string_view text, std::string& buffer) {
    // Sized up front so the loop can write by index. After a false return the buffer is only
    // partly filled, and the caller has to clear it before using it again.
    buffer.resize(text.size());
    char previous = '\0';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // CR LF is two ASCII bytes but one user-perceived character, so it fails the test just as
        // a byte of 0x80 or above does.
        if (static_cast<unsigned char>(c) >= 0x80 || (previous == '\r' && c == '\n')) {
            return false;
        }
        buffer[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        previous = c;
    }
    return true;
}

// Below U+0300 full lower-casing is the simple one-to-one mapping except for
// U+0130, so Latin text skips the full case mapping.
std::string paletteLowercased(std::string_view text) {
    std::string buffer;
    if (paletteSingleByteLowercased(text, buffer)) {
        return buffer;
    }
    buffer.clear();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t offset = 0;
    while (offset < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        // U8_NEXT gives a negative value for malformed UTF-8. U+0130 lower-cases to two code
        // points, which u_tolower cannot return. Either case drops the partial buffer and maps the
        // whole text again from its start.
        if (c < 0 || c >= 0x300 || c == 0x130) {
            return unicodeLowercased(text);
        }
        const UChar32 lower = u_tolower(c);
        char encoded[U8_MAX_LENGTH];
        int32_t size = 0;
        // This macro checks no capacity. The array holds the longest UTF-8 sequence and size
        // restarts at 0 for each character, so one code point fits.
        U8_APPEND_UNSAFE(encoded, size, lower);
        buffer.append(encoded, static_cast<std::size_t>(size));
    }
    return buffer;
}

std::vector<std::string> paletteCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (const auto cluster : GraphemeText::clusters(text)) {
        characters.emplace_back(cluster);
    }
    return characters;
}

struct PaletteQuery {
    std::string lowered;
    bool singleByte = true;
    std::vector<std::string> characters;
};

}  // namespace

PaletteIndex::Row PaletteIndex::indexed(PaletteItem item, std::string itemKey) {
    Row row{std::move(item), std::move(itemKey), {}};
    const auto add = [&row](std::string_view text) {
        Text entry;
        entry.lowered = paletteLowercased(text);
        // Tested on the lowered text because that is what gets scored, and folding can change the
        // answer: the Kelvin sign U+212A becomes a plain ASCII k.
        entry.singleByte = GraphemeText::isSingleByteClusters(entry.lowered);
        if (!entry.singleByte) {
            entry.characters = paletteCharacters(entry.lowered);
        }
        row.texts.push_back(std::move(entry));
    };
    // The texts are read from row.item, since the parameter has been moved from. A missing
    // subtitle adds no entry, so the kind label is then the second text, not the third.
    add(row.item.title);
    if (row.item.subtitle) {
        add(*row.item.subtitle);
    }
    add(row.item.kindLabel);
    return row;
}

PaletteIndex::PaletteIndex(std::vector<PaletteItem> rows, std::vector<std::string> itemKeys) {
    rows_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row beyond the end of itemKeys gets an empty key, which givesWay treats as having no
        // content counterpart.
        rows_.push_back(indexed(std::move(rows[i]), i < itemKeys.size() ? std::move(itemKeys[i]) : std::string()));
    }
}

std::vector<PaletteItem> PaletteIndex::results(std::string_view query, std::vector<PaletteItem> hitRows,
                                               const std::unordered_set<std::string>& foundItemKeys,
                                               std::size_t limit) const {
    const auto givesWay = [&foundItemKeys](const Row& row) {
        return !row.itemKey.empty() && foundItemKeys.contains(row.itemKey);
    };
    std::vector<PaletteItem> result;
    PaletteQuery needle;
    needle.lowered = paletteLowercased(whitespace::trim(query));
    if (needle.lowered.empty()) {
        for (const auto& row : rows_) {
            // Tested before each push, so a limit of 0 returns an empty list.
            if (result.size() == limit) {
                return result;
            }
            if (!givesWay(row)) {
                result.push_back(row.item);
            }
        }
        for (auto& hit : hitRows) {
            if (result.size() == limit) {
                break;
            }
            result.push_back(std::move(hit));
        }
        return result;
    }
    needle.singleByte = GraphemeText::isSingleByteClusters(needle.lowered);
    // Split even for an ASCII query, because it may meet a text that is not single-byte, and
    // characterScore needs both sides as characters.
    needle.characters = paletteCharacters(needle.lowered);

    const auto textScore = [&needle](const Text& text) -> std::optional<int> {
        if (needle.singleByte && text.singleByte) {
            return PaletteFuzzySearch::singleByteScore(needle.lowered, text.lowered);
        }
        // Single-byte texts store no characters, so a non-ASCII query has to split them here.
        if (text.singleByte) {
            return PaletteFuzzySearch::characterScore(needle.characters, paletteCharacters(text.lowered));
        }
        return PaletteFuzzySearch::characterScore(needle.characters, text.characters);
    };
    const auto bestScore = [&textScore](const Row& row) {
        std::optional<int> best;
        for (const auto& text : row.texts) {
            // The best text counts, not the sum. Scores can be negative: one letter found inside a
            // word of a 40-character text gives 10 + 8 - 40 = -22. No match is therefore an empty
            // optional, not a number.
            if (const auto score = textScore(text)) {
                best = best ? std::max(*best, *score) : *score;
            }
        }
        return best;
    };

    // A hit the letters do not match stays listed: the search matched it by word beginnings.
    std::vector<Row> hits;
    hits.reserve(hitRows.size());
    for (auto& hit : hitRows) {
        hits.push_back(indexed(std::move(hit), std::string()));
    }
    struct Scored {
        int score;
        const Row* row;
    };
    std::vector<Scored> scored;
    // The entries point into rows_ and hits, so neither vector may grow or be reordered until the
    // result is built.
    scored.reserve(rows_.size() + hits.size());
    for (const auto& row : rows_) {
        if (givesWay(row)) {
            continue;
        }
        if (const auto score = bestScore(row)) {
            scored.push_back({*score, &row});
        }
    }
    for (const auto& hit : hits) {
        scored.push_back({bestScore(hit).value_or(contentHitFloorScore), &hit});
    }
    // Rows are pushed before hits, and a stable sort keeps that order for equal scores. Cutting to
    // the limit has to come afterwards, or better rows late in the list would be lost.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
    if (scored.size() > limit) {
        scored.resize(limit);
    }
    result.reserve(scored.size());
    for (const auto& entry : scored) {
        result.push_back(entry.row->item);
    }
    return result;
}

}  // namespace orvane
