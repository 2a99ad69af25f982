/*
 * Checks bracket depth on the raw text before handing it to the parser, so over-deep input never
 * becomes a value.
 */
#include "foundation/JsonNesting.h"

#include <string>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonDecodingError.h"

namespace orvane::json {

bool nestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool deeper = false;
    forEachStructuralCharacter(text, [&](char c) {
        if (c == '[' || c == '{') {
            // Set only at an opener, and the scan stops once it is true: with a limit of 2, "[[["
            // ends at the third bracket.
            deeper = ++depth > maxDepth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
        return !deeper;
    });
    return deeper;
}

Json parseBounded(std::string_view text, int maxDepth) {
    if (nestsDeeperThan(text, maxDepth)) {
        throw JsonDecodingError({}, "invalid JSON: nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    return parse(text);
}

}  // namespace orvane::json
