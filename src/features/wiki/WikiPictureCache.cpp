/*
 * Answers picture requests from disk first and from the wiki's API second. `picture` decides
 * whether to ask at all, and `fetch` makes up to two requests: one for the thumbnail's address,
 * one for its bytes. Outcomes are remembered at two strengths: a file on disk lasts across runs,
 * while a thrown failure goes into `failedThisRun_` and lasts as long as the object. `key` names
 * both the files and the entries of that set.
 */
#include "features/wiki/WikiPictureCache.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <fstream>
#include <iterator>
#include <system_error>

#include "features/wiki/URLComponents.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/AppLog.h"
#include "foundation/AtomicFileWrite.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/OperationCancelled.h"
#include "foundation/PercentEncoding.h"

namespace orvane {

namespace {

constexpr std::string_view pictureLog = "wiki";

// An empty file gives the same result as one that cannot be opened, so a returned picture has at
// least one byte.
std::optional<std::vector<std::uint8_t>> readPicture(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

WikiPictureCache::WikiPictureCache(std::filesystem::path directory, std::shared_ptr<HTTPTransport> transport,
                                   std::string appVersion)
    : directory_(std::move(directory)),
      transport_(std::move(transport)),
      userAgent_("orvane-rs/" + appVersion + " (Linux; library pictures)") {}

// Changing the address built here would change the file names, and pictures already on disk would
// no longer be found.
std::string WikiPictureCache::key(std::string_view pageTitle) const {
    return WikiSupport::cacheKey(WikiSupport::origin() + "/w/" + std::string(pageTitle));
}

// Looks for the ".img" file alone, so a page known to have no image looks like one never asked
// about; `isSettled` tells them apart.
std::optional<std::vector<std::uint8_t>> WikiPictureCache::cached(std::string_view pageTitle) const {
    return readPicture(directory_ / (key(pageTitle) + ".img"));
}

bool WikiPictureCache::isSettled(std::string_view pageTitle) const {
    const std::string name = key(pageTitle);
    // With the `error_code` overload a check that fails counts as "not there" and does not throw.
    std::error_code error;
    return std::filesystem::exists(directory_ / (name + ".img"), error) ||
           std::filesystem::exists(directory_ / (name + ".none"), error);
}

HTTPRequest WikiPictureCache::imageQuery(std::string_view pageTitle) const {
    HTTPRequest request;
    request.url = WikiSupport::apiURL() +
                  "?action=query&format=json&prop=pageimages&piprop=thumbnail&redirects=1&pithumbsize=" +
                  std::to_string(thumbnailSide) + "&titles=" + percentEncodedQueryValue(pageTitle);
    request.method = "GET";
    request.headerFields = {{"User-Agent", userAgent_}};
    return request;
}

std::optional<std::string> WikiPictureCache::thumbnailURL(std::string_view replyBody) {
    const Json reply = json::parse(replyBody);
    const Json* query = json::member(reply, "query");
    const Json* pages = query != nullptr ? json::member(*query, "pages") : nullptr;
    if (pages == nullptr || !pages->is_object()) {
        return std::nullopt;
    }
    // The pages are keyed by ids the caller does not know, so the loop takes the first one with a
    // usable address. {"query":{"pages":{"42":{"thumbnail":{"source":"X"}}}}} gives "X".
    for (const auto& [id, page] : pages->items()) {
        const Json* thumbnail = page.is_object() ? json::member(page, "thumbnail") : nullptr;
        if (thumbnail != nullptr && thumbnail->is_object()) {
            const Json* source = json::member(*thumbnail, "source");
            if (source != nullptr && source->is_string()) {
                return source->get<std::string>();
            }
        }
    }
    return std::nullopt;
}

bool WikiPictureCache::looksLikeImage(const std::vector<std::uint8_t>& bytes) {
    const auto starts = [&](std::initializer_list<std::uint8_t> magic) {
        // The length is compared first so a short body is not read past its end: the two bytes FF
        // D8 fail the three-byte JPEG test.
        return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    // "GIF8" is the common start of both GIF versions, GIF87a and GIF89a.
    return starts({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}) || starts({'G', 'I', 'F', '8'}) ||
           starts({0xFF, 0xD8, 0xFF});
}

std::optional<std::vector<std::uint8_t>> WikiPictureCache::picture(std::string_view pageTitle,
                                                                   std::stop_token cancellation) {
    const std::string name = key(pageTitle);
    if (auto kept = cached(pageTitle)) {
        return kept;
    }
    {
        // The lock guards `failedThisRun_` and is released before the fetch, so a slow request
        // does not hold up calls for other pages.
        std::lock_guard lock(mutex_);
        if (isSettled(pageTitle) || failedThisRun_.contains(name)) {
            return std::nullopt;
        }
    }
    try {
        return fetch(pageTitle, std::move(cancellation));
    } catch (const OperationCancelled&) {
        // Leaves without marking the page as failed, so it can be asked for again in this run.
        throw;
    } catch (const std::exception& error) {
        // Offline or refused: nothing is kept, and this run asks no more.
        std::lock_guard lock(mutex_);
        // Whatever else `fetch` throws ends up here, including a folder that cannot be created,
        // not just network failures.
        failedThisRun_.insert(name);
        AppLog::info(pictureLog, std::string("A library picture could not be fetched: ") + error.what());
        return std::nullopt;
    }
}

// The way out decides how long the result holds: writing ".none" settles the page for later runs
// too, while throwing blocks it just for this run.
std::optional<std::vector<std::uint8_t>> WikiPictureCache::fetch(std::string_view pageTitle,
                                                                 std::stop_token cancellation) {
    const std::string name = key(pageTitle);
    HTTPRequest query = imageQuery(pageTitle);
    // The token is copied here and moved into the second request below, so one cancellation covers
    // both.
    query.cancellation = cancellation;
    const auto reply = transport_->send(query);
    // Throws instead of writing ".none", since a status such as 503 says nothing about whether the
    // page has an image.
    if (reply.statusCode() < 200 || reply.statusCode() > 299) {
        throw std::runtime_error("HTTP " + std::to_string(reply.statusCode()));
    }
    // Made once the query has succeeded and before the first possible write, as both the ".none"
    // and ".img" files need it.
    std::filesystem::create_directories(directory_);
    const auto source = thumbnailURL(reply.data());
    const auto parts = source ? URLComponents::split(*source) : std::nullopt;
    // Only the wiki's own images over https; anything else counts as no image.
    if (!source || !parts || parts->scheme != "https" || !WikiSupport::isWikiPage(*source)) {
        // The test above relies on its order: `source` and `parts` are checked for a value before
        // they are dereferenced.
        writeFileAtomically(directory_ / (name + ".none"), std::string());
        return std::nullopt;
    }
    HTTPRequest image;
    image.url = *source;
    image.method = "GET";
    image.headerFields = {{"User-Agent", userAgent_}};
    image.cancellation = std::move(cancellation);
    const auto answer = transport_->send(image);
    if (answer.statusCode() < 200 || answer.statusCode() > 299) {
        throw std::runtime_error("HTTP " + std::to_string(answer.statusCode()));
    }
    const std::string& body = answer.data();
    std::vector<std::uint8_t> bytes(body.begin(), body.end());
    // The limit is inclusive: 524288 bytes still pass, while 524289 bytes settle the page as
    // having no image.
    if (bytes.size() > maximumBytes || !looksLikeImage(bytes)) {
        writeFileAtomically(directory_ / (name + ".none"), std::string());
        return std::nullopt;
    }
    // Written after the size and format checks, which `cached` does not repeat when it reads the
    // file back.
    writeFileAtomically(directory_ / (name + ".img"), body);
    return bytes;
}

}  // namespace orvane
