/*
 * Cuts an edited text down to its last grapheme cluster: "ab" gives "b", while "" and "a" give
 * none.
 */
#include "features/practice/DrillKeyFieldRule.h"

#include "foundation/GraphemeText.h"

namespace orvane {

std::optional<std::string> DrillKeyFieldRule::replacement(std::string_view edited) {
    const auto clusters = GraphemeText::clusters(edited);
    if (clusters.size() < 2) {
        return std::nullopt;
    }
    return std::string(clusters.back());
}

}  // namespace orvane
