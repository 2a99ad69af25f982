#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The palette's subsequence score, counted in user-perceived characters.
class PaletteFuzzySearch {
public:
    // Nothing when the needle is no subsequence of the haystack (greedy,
    // leftmost); otherwise 10 per needle character, 3 per adjacent match,
    // 20 for a prefix, 12 for a word prefix, 8 for a substring, minus the
    // haystack's length. Compares exactly: callers lower-case first.
    static std::optional<int> subsequenceScore(std::string_view needle, std::string_view haystack);
    // The same score for callers that already know both texts hold one
    // byte per character (ASCII without CR LF); skips the cluster check.
    static std::optional<int> singleByteScore(std::string_view needle, std::string_view haystack);
    // The same score over texts already split into user-perceived characters.
    static std::optional<int> characterScore(const std::vector<std::string>& needle,
                                             const std::vector<std::string>& haystack);
};

}  // namespace orvane
