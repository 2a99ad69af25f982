#include "foundation/JsonNesting.h"

#include <string>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonDecodingError.h"

namespace orvane::json {

bool nestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Json parseBounded(std::string_view text, int maxDepth) {
    if (nestsDeeperThan(text, maxDepth)) {
        throw JsonDecodingError({}, "invalid JSON: nested deeper than " + std::to_string(maxDepth) + " levels");
    }
    return parse(text);
}

}  // namespace orvane::json
