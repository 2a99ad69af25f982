#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/HTTPRequest.h"
#include "foundation/HTTPTransport.h"

namespace orvane {

// The lead image of a wiki page (an item's inventory picture, a boss's
// portrait), fetched once through the wiki's API and kept on disk, beside
// the page cache, as "<cacheKey>.img"; a page the wiki gives no image is
// kept as "<cacheKey>.none", so it is not asked for again. File names come
// only from cache keys, never from titles. Only images on the wiki's own
// host, under 512 KiB, that are PNG, GIF or JPEG are stored.
//
// Thread-safe; `picture` blocks on the network, so callers run it off the
// interface thread. A failed request (offline) stores nothing, and the same
// page is not asked again in this run.
class WikiPictureCache {
public:
    static constexpr std::size_t maximumBytes = 512 * 1024;
    static constexpr int thumbnailSide = 96;

    WikiPictureCache(std::filesystem::path directory, std::shared_ptr<HTTPTransport> transport, std::string appVersion);

    // The kept picture of the page, from disk only.
    std::optional<std::vector<std::uint8_t>> cached(std::string_view pageTitle) const;
    // Whether the wiki was asked already: a picture or "none" is on disk.
    bool isSettled(std::string_view pageTitle) const;
    // The kept picture, else the page's image fetched and kept; none when the
    // wiki has none, refuses, or cannot be reached.
    std::optional<std::vector<std::uint8_t>> picture(std::string_view pageTitle, std::stop_token cancellation = {});

    // The API request for a page's image, and the image's address in its reply.
    HTTPRequest imageQuery(std::string_view pageTitle) const;
    static std::optional<std::string> thumbnailURL(std::string_view replyBody);
    // PNG, GIF or JPEG by their first bytes.
    static bool looksLikeImage(const std::vector<std::uint8_t>& bytes);

    const std::filesystem::path& directory() const { return directory_; }

private:
    std::string key(std::string_view pageTitle) const;
    std::optional<std::vector<std::uint8_t>> fetch(std::string_view pageTitle, std::stop_token cancellation);

    std::filesystem::path directory_;
    std::shared_ptr<HTTPTransport> transport_;
    std::string userAgent_;
    mutable std::mutex mutex_;
    std::set<std::string> failedThisRun_;
};

}  // namespace orvane
