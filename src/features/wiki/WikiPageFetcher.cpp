/*
 * Turns a wiki page address into one API request, and the reply into a title and a styled HTML
 * document. `fetch` runs the whole path: `request` builds the query around `pageName`, the
 * transport sends it, and `decode` reads the answer or throws. The instance holds just the
 * transport and the user agent, both set at construction.
 */
#include "features/wiki/WikiPageFetcher.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "features/wiki/URLComponents.h"
#include "features/wiki/WikiPageCacheError.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/JsonDecoding.h"
#include "foundation/OperationCancelled.h"
#include "foundation/PercentEncoding.h"
#include "foundation/Utf8Validation.h"

namespace orvane {

WikiPageFetcher::WikiPageFetcher(std::shared_ptr<HTTPTransport> transport, std::string appVersion)
    : transport_(std::move(transport)), userAgent_("orvane-rs/" + appVersion + " (Linux; in-app wiki viewer)") {}

std::string WikiPageFetcher::pageName(std::string_view pageURL, std::string_view fallbackTitle) {
    const auto parts = URLComponents::split(pageURL);
    if (!parts || !parts->path.starts_with("/w/") || parts->path.size() == 3) {
        return std::string(fallbackTitle);
    }
    // Decoding comes before the other steps: escapes such as "%FF" can produce bytes that are not
    // UTF-8, and "%5F" becomes "_" and then a space. The path "/w/Rune_scimitar" gives "Rune
    // scimitar".
    std::string name = URLComponents::percentDecoded(std::string_view(parts->path).substr(3));
    if (!isValidUtf8(name)) {
        return std::string(fallbackTitle);
    }
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

HTTPRequest WikiPageFetcher::request(std::string_view pageURL, std::string_view fallbackTitle) const {
    HTTPRequest request;
    // "%7C" is the encoded "|" between the two requested properties. The name was decoded by
    // `pageName`, so it is encoded again here to keep a "&" in a title from starting another
    // parameter.
    request.url = WikiSupport::apiURL() + "?action=parse&format=json&prop=text%7Cdisplaytitle&redirects=1&page=" +
                  percentEncodedQueryValue(pageName(pageURL, fallbackTitle));
    request.method = "GET";
    request.timeout = timeout;
    request.headerFields = {{"User-Agent", userAgent_}};
    return request;
}

WikiParsedPage WikiPageFetcher::fetch(std::string_view pageURL, std::string_view fallbackTitle,
                                      std::stop_token cancellation) const {
    HTTPRequest outgoing = request(pageURL, fallbackTitle);
    outgoing.cancellation = std::move(cancellation);
    std::optional<HTTPTransportResponse> response;
    try {
        response = transport_->send(outgoing);
    } catch (const OperationCancelled&) {
        // Handled first so that a cancellation reaches the caller unchanged and is not reported as
        // a transport failure.
        throw;
    } catch (const std::exception& error) {
        // The transport's descriptions never carry the URL.
        throw WikiPageCacheError::transportFailed(error.what());
    }
    // Decoding stays outside the `try`, so API and JSON errors keep their own types.
    return decode(*response);
}

WikiParsedPage WikiPageFetcher::decode(const HTTPTransportResponse& response) {
    // Checked before parsing, because a failed status such as 503 may come with a body that is not
    // JSON.
    if (response.statusCode() < 200 || response.statusCode() > 299) {
        throw WikiPageCacheError::transportFailed("HTTP " + std::to_string(response.statusCode()));
    }
    const Json reply = json::parse(response.data());
    json::requireObject(reply, "reply");
    // The API can report a failure such as a missing page with a success status, so the body has
    // to be checked too.
    if (const Json* error = json::member(reply, "error")) {
        json::requireObject(*error, "error");
        throw WikiPageCacheError::apiError(json::requireString(*error, "code"), json::requireString(*error, "info"));
    }
    const Json* parse = json::member(reply, "parse");
    if (parse == nullptr) {
        throw WikiPageCacheError::invalidResponse();
    }
    json::requireObject(*parse, "parse");
    std::string title = json::requireString(*parse, "title");
    const Json& text = json::requireObject(json::requireMember(*parse, "text"), "text");
    // In this JSON format the API puts the rendered HTML under the key "*".
    const std::string body = json::requireString(text, "*");
    return {title, WikiSupport::styledHTML(body, title)};
}

}  // namespace orvane
