/*
 * Lets a text through unchanged when it has an http or https scheme followed by a host, and
 * otherwise returns nothing.
 */
#include "features/teaching/ExternalLink.h"

#include <algorithm>
#include <cctype>

namespace orvane {

std::optional<std::string> ExternalLink::webAddress(std::string_view text) {
    const auto colon = text.find("://");
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string scheme(text.substr(0, colon));
    // Makes "HTTPS" pass as "https". Taking unsigned char matters: tolower is undefined for
    // negative values other than EOF.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    const auto rest = text.substr(colon + 3);
    // A host is needed, and no blank or control character anywhere.
    if (rest.empty() || rest.front() == '/' ||
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; })) {
        return std::nullopt;
    }
    return std::string(text);
}

}  // namespace orvane
