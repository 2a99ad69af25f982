#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// User-perceived characters (extended grapheme clusters) of UTF-8 text.
class GraphemeText {
public:
    // Each cluster as a view into the text, in order.
    static std::vector<std::string_view> clusters(std::string_view utf8);
    static std::size_t count(std::string_view utf8);
    // The first `limit` clusters (all of the text when it is shorter); never
    // splits a cluster, so valid UTF-8 stays valid.
    static std::string prefix(std::string_view utf8, std::size_t limit);
    // True when every byte is ASCII and no "\r\n" pair joins two bytes into
    // one cluster, so each byte is one character.
    static bool isSingleByteClusters(std::string_view text);
};

}  // namespace orvane
