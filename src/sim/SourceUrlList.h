#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/JsonFwd.h"

namespace orvane {

// Source links of a group of timing values: free text, possibly none.
using SourceUrlList = std::vector<std::string>;

// The array of texts under a key; anything else is a JsonDecodingError.
SourceUrlList requireSourceUrls(const Json& object, std::string_view key = "sourceUrls");

}  // namespace orvane
