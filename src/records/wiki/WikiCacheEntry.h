#pragma once

#include <string>

#include "foundation/Instant.h"
#include "foundation/Json.h"

namespace orvane {

// One page kept by the wiki page cache, as its index file lists it.
struct WikiCacheEntry {
    // 64 lower-case hex digits; also the base name of the page's file.
    std::string cacheKey;
    // The wiki's title after redirects.
    std::string title;
    // The address the page was last fetched with, as given.
    std::string pageURL;
    Instant fetchedAt;
    // Drives eviction.
    Instant lastAccessedAt;
    bool pinned = false;

    // Keys are the field names; instants are UTC ISO-8601 text to whole
    // seconds ("2025-01-31T14:03:07Z").
    Json toJson() const;
    // Throws JsonDecodingError; every key is required and the key must be
    // 64 lower-case hex digits, since it names a file.
    static WikiCacheEntry fromJson(const Json& value);

    static bool isValidCacheKey(const std::string& key);

    bool operator==(const WikiCacheEntry&) const = default;
};

}  // namespace orvane
