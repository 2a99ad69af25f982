#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// What the wiki page cache and its page fetch report to the viewer; the
// description is the text the player sees and never holds a request URL.
class WikiPageCacheError : public std::runtime_error {
public:
    enum class Kind { apiError, transportFailed, invalidPageURL, missingCachedHTML, invalidResponse };

    // The wiki's error code, ": " and its message.
    static WikiPageCacheError apiError(const std::string& code, const std::string& info);
    // The transport's own description, or "HTTP " and the status.
    static WikiPageCacheError transportFailed(const std::string& description);
    static WikiPageCacheError invalidPageURL();
    static WikiPageCacheError missingCachedHTML();
    static WikiPageCacheError invalidResponse();

    Kind kind() const { return kind_; }

private:
    WikiPageCacheError(Kind kind, const std::string& description);

    Kind kind_;
};

}  // namespace orvane
