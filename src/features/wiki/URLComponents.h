#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The five parts of an absolute URL, split without resolving anything:
// scheme ":" ["//" authority] path ["?" query] ["#" fragment]. Parts keep
// their encoded form, so `text()` of a split URL gives the URL back.
struct URLComponents {
    std::string scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    // Nothing when the text has no scheme.
    static std::optional<URLComponents> split(std::string_view text);

    // The authority's host without user information or port, as written;
    // nothing without an authority or with an empty host.
    std::optional<std::string> host() const;

    std::string text() const;

    // Every "%XX" with two hexadecimal digits becomes its byte; any other
    // "%" stays as it is.
    static std::string percentDecoded(std::string_view text);
    // Encodes every byte outside the unreserved characters and
    // "!$&'()*+,;=:@/" as "%XX" (upper-case digits), so the result is one
    // path however the bytes looked.
    static std::string percentEncodedPath(std::string_view bytes);
};

}  // namespace orvane
