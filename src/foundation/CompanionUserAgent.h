#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The User-Agent of the hiscores and prices clients: product, version and
// the contact address set at build time.
std::string companionUserAgent(std::string_view version);

}  // namespace orvane
