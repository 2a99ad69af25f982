#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "features/wiki/WikiParsedPage.h"
#include "foundation/HTTPRequest.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HTTPTransportResponse.h"

namespace orvane {

// Asks the wiki's page API to render one page. Stateless between calls;
// `fetch` blocks on the network, so callers run it off the interface thread.
class WikiPageFetcher {
public:
    static constexpr std::chrono::seconds timeout{60};

    WikiPageFetcher(std::shared_ptr<HTTPTransport> transport, std::string appVersion);

    // Throws WikiPageCacheError, JsonDecodingError for a reply of the wrong
    // shape, or OperationCancelled.
    WikiParsedPage fetch(std::string_view pageURL, std::string_view fallbackTitle,
                         std::stop_token cancellation = {}) const;

    // The request `fetch` sends.
    HTTPRequest request(std::string_view pageURL, std::string_view fallbackTitle) const;

    // The name after "/w/" in the encoded path, decoded once with "_" read as
    // a space; `fallbackTitle` without that prefix, with nothing after it or
    // when the name is not UTF-8.
    static std::string pageName(std::string_view pageURL, std::string_view fallbackTitle);

    // Reads a reply: the status, then the body; "error" wins over "parse".
    static WikiParsedPage decode(const HTTPTransportResponse& response);

private:
    std::shared_ptr<HTTPTransport> transport_;
    std::string userAgent_;
};

}  // namespace orvane
