#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Source links of content records open in the browser only as web
// addresses: any other scheme (file, javascript, a custom handler) reads as
// an address that does not parse, so no link is shown for it.
class ExternalLink {
public:
    static std::optional<std::string> webAddress(std::string_view text);
};

}  // namespace orvane
