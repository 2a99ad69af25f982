/*
 * Scores how well a query matches a text when its characters appear there in order, though not
 * necessarily together. The general entry walks bytes when both texts consist of single-byte
 * clusters and otherwise splits both into grapheme clusters; the two routes follow the same rules
 * and must be changed together. Comparison is exact, so any case folding has to happen before the
 * call.
 */
#include "features/palette/PaletteFuzzySearch.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/GraphemeText.h"

namespace orvane {

namespace {

// Scores over any two random-access sequences of comparable characters, so
// plain ASCII is walked byte by byte and other text by grapheme cluster.
template <typename Sequence>
std::optional<int> score(const Sequence& needle, const Sequence& haystack, const typename Sequence::value_type& space) {
    const std::size_t n = needle.size();
    const std::size_t h = haystack.size();
    // An empty needle matches anything with a neutral 0. No match is an empty optional instead,
    // since real scores can be zero or negative: one letter found mid-word in a 40-character text
    // gives 10 + 8 - 40 = -22.
    if (n == 0) {
        return 0;
    }
    int adjacency = 0;
    std::size_t position = 0;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (position >= h) {
            return std::nullopt;
        }
        // Takes the earliest match and never backtracks. That is enough to decide whether a match
        // exists, but adjacency can go unnoticed: "ab" in "a ab" matches at 0 and 3 and earns no
        // adjacency points.
        std::size_t match = position;
        while (match < h && !(haystack[match] == needle[i])) {
            ++match;
        }
        if (match == h) {
            return std::nullopt;
        }
        if (i > 0 && match == previous + 1) {
            adjacency += 3;
        }
        previous = match;
        position = match + 1;
    }

    const auto startsAt = [&](std::size_t at) {
        if (at + n > h) {
            return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!(haystack[at + i] == needle[i])) {
                return false;
            }
        }
        return true;
    };
    const bool prefix = startsAt(0);
    // A needle holding a space can begin no word, since words hold none.
    const bool needleIsOneWord = std::find(needle.begin(), needle.end(), space) == needle.end();
    bool wordPrefix = false;
    bool substring = false;
    for (std::size_t at = 0; at + n <= h && !(wordPrefix && substring); ++at) {
        if (!startsAt(at)) {
            continue;
        }
        substring = true;
        // Words are the pieces between single spaces; empty pieces drop out,
        // so a word starts wherever a non-space follows a space or the start.
        if (needleIsOneWord && (at == 0 || haystack[at - 1] == space)) {
            wordPrefix = true;
        }
    }
    // For "max" in "show max hit", three characters give 30 and two adjacent pairs 6; the word
    // start adds 12 and the substring 8, and the text's length of 12 comes off, leaving 44.
    int total = static_cast<int>(n) * 10 + adjacency;
    total += prefix ? 20 : 0;
    total += wordPrefix ? 12 : 0;
    total += substring ? 8 : 0;
    return total - static_cast<int>(h);
}

}  // namespace

std::optional<int> PaletteFuzzySearch::singleByteScore(std::string_view needle, std::string_view haystack) {
    const std::size_t n = needle.size();
    const std::size_t h = haystack.size();
    if (n == 0) {
        return 0;
    }
    int adjacency = 0;
    std::size_t position = 0;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t match = position < h ? haystack.find(needle[i], position) : std::string_view::npos;
        if (match == std::string_view::npos) {
            return std::nullopt;
        }
        if (i > 0 && match == previous + 1) {
            adjacency += 3;
        }
        previous = match;
        position = match + 1;
    }
    const bool prefix = haystack.starts_with(needle);
    const bool needleIsOneWord = needle.find(' ') == std::string_view::npos;
    bool wordPrefix = false;
    std::size_t at = haystack.find(needle);
    const bool substring = at != std::string_view::npos;
    // Goes on past an occurrence inside a word, since a later one may begin a word. Each search
    // resumes one byte further on, so overlapping occurrences are seen too.
    while (needleIsOneWord && !wordPrefix && at != std::string_view::npos) {
        wordPrefix = at == 0 || haystack[at - 1] == ' ';
        at = haystack.find(needle, at + 1);
    }
    int total = static_cast<int>(n) * 10 + adjacency;
    total += prefix ? 20 : 0;
    total += wordPrefix ? 12 : 0;
    total += substring ? 8 : 0;
    return total - static_cast<int>(h);
}

std::optional<int> PaletteFuzzySearch::characterScore(const std::vector<std::string>& needle,
                                                      const std::vector<std::string>& haystack) {
    return score(needle, haystack, std::string(" "));
}

std::optional<int> PaletteFuzzySearch::subsequenceScore(std::string_view needle, std::string_view haystack) {
    if (GraphemeText::isSingleByteClusters(needle) && GraphemeText::isSingleByteClusters(haystack)) {
        return singleByteScore(needle, haystack);
    }
    return score(GraphemeText::clusters(needle), GraphemeText::clusters(haystack), std::string_view(" "));
}

}  // namespace orvane
