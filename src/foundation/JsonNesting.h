#pragma once

#include <string_view>

#include "foundation/JsonFwd.h"

// A bound on how deeply outside JSON may nest, checked on the text before
// any parse: a parsed value is freed and dumped recursively, so a crafted
// document could otherwise exhaust the stack.
namespace orvane::json {

// Calls `visit(c)` for each bracket, brace and comma outside strings, in
// order, until it returns false: the text's structure without decoding it.
template <class Visit>
void forEachStructuralCharacter(std::string_view text, Visit&& visit) {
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
        } else if ((c == '[' || c == '{' || c == ']' || c == '}' || c == ',') && !visit(c)) {
            return;
        }
    }
}

// Whether arrays and objects nest more than `maxDepth` levels deep.
bool nestsDeeperThan(std::string_view text, int maxDepth);
// `parse`, refusing text that nests deeper than `maxDepth` levels with a
// JsonDecodingError.
Json parseBounded(std::string_view text, int maxDepth);

}  // namespace orvane::json
