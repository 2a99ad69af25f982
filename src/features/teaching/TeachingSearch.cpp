/*
 * Folds the search text once at construction, so a match has only the field left to lower-case
 * before the substring test.
 */
#include "features/teaching/TeachingSearch.h"

#include "foundation/UnicodeCase.h"

namespace orvane {

TeachingSearch::TeachingSearch(std::string_view text) : empty_(text.empty()), folded_(unicodeLowercased(text)) {}

bool TeachingSearch::matches(std::string_view field) const {
    return empty_ || unicodeLowercased(field).find(folded_) != std::string::npos;
}

}  // namespace orvane
