/*
 * Pairs each error kind with its message in named factories, the way outside code makes these
 * errors because the constructor is private.
 */
#include "features/wiki/WikiPageCacheError.h"

namespace orvane {

WikiPageCacheError::WikiPageCacheError(Kind kind, const std::string& description)
    : std::runtime_error(description), kind_(kind) {}

// The two parts are joined as they come: code "missingtitle" with info "No such page" reads
// "missingtitle: No such page".
WikiPageCacheError WikiPageCacheError::apiError(const std::string& code, const std::string& info) {
    return {Kind::apiError, code + ": " + info};
}

WikiPageCacheError WikiPageCacheError::transportFailed(const std::string& description) {
    return {Kind::transportFailed, description};
}

WikiPageCacheError WikiPageCacheError::invalidPageURL() {
    return {Kind::invalidPageURL, "This link is not a supported OSRS Wiki page."};
}

WikiPageCacheError WikiPageCacheError::missingCachedHTML() {
    return {Kind::missingCachedHTML, "The cached wiki page could not be read."};
}

WikiPageCacheError WikiPageCacheError::invalidResponse() {
    return {Kind::invalidResponse, "The wiki returned an unexpected response."};
}

}  // namespace orvane
