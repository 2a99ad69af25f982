/*
 * Writes and reads one index entry of the wiki page cache as JSON. toJson cuts both instants to
 * whole seconds; fromJson parses them again and checks the cache key last, so an entry with a
 * malformed key is not returned. As fractions of a second are dropped, an entry read back may
 * differ from the one written.
 */
#include "records/wiki/WikiCacheEntry.h"

#include <ctime>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace {

std::string wholeSecondText(Instant instant) {
    // Floor takes the earlier second, also before 1970: 14:03:07.9 becomes 14:03:07.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(instant);
    const std::time_t time = std::chrono::system_clock::to_time_t(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    // With a four-digit year the text takes 20 characters and a terminator.
    char text[32];
    const auto length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, length);
}

Instant requireWholeSecondInstant(const Json& object, std::string_view key) {
    const std::string text = json::requireString(object, key);
    const auto instant = DatabaseDateCoding::date(text);
    // The error carries the field's own key, so a bad fetchedAt can be told from a bad
    // lastAccessedAt.
    if (!instant) {
        throw JsonDecodingError(std::string(key), "expected an ISO-8601 UTC date");
    }
    return *instant;
}

}  // namespace

bool WikiCacheEntry::isValidCacheKey(const std::string& key) {
    if (key.size() != 64) {
        return false;
    }
    for (const char c : key) {
        // Upper-case digits are refused too, so a key has one spelling and names one file.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

Json WikiCacheEntry::toJson() const {
    return Json{{"cacheKey", cacheKey},
                {"title", title},
                {"pageURL", pageURL},
                {"fetchedAt", wholeSecondText(fetchedAt)},
                {"lastAccessedAt", wholeSecondText(lastAccessedAt)},
                {"pinned", pinned}};
}

WikiCacheEntry WikiCacheEntry::fromJson(const Json& value) {
    json::requireObject(value);
    WikiCacheEntry entry{json::requireString(value, "cacheKey"),
                         json::requireString(value, "title"),
                         json::requireString(value, "pageURL"),
                         requireWholeSecondInstant(value, "fetchedAt"),
                         requireWholeSecondInstant(value, "lastAccessedAt"),
                         json::requireBool(value, "pinned")};
    if (!isValidCacheKey(entry.cacheKey)) {
        throw JsonDecodingError("cacheKey", "expected 64 lower-case hexadecimal digits");
    }
    return entry;
}

}  // namespace orvane
