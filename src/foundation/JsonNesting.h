#pragma once

#include <string_view>

#include "foundation/JsonFwd.h"

// A bound on how deeply outside JSON may nest, checked on the text before
// any parse: a parsed value is freed and dumped recursively, so a crafted
// document could otherwise exhaust the stack.
namespace orvane::json {

// Whether arrays and objects nest more than `maxDepth` levels deep.
bool nestsDeeperThan(std::string_view text, int maxDepth);
// `parse`, refusing text that nests deeper than `maxDepth` levels with a
// JsonDecodingError.
Json parseBounded(std::string_view text, int maxDepth);

}  // namespace orvane::json
