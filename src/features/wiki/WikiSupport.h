#pragma once

#include <string>
#include <string_view>

namespace orvane {

// What every part of the wiki viewer knows about the game's community wiki:
// its addresses, the one canonical form of a page address, the cache key of
// that form and the document a parsed page body is shown in. Pure; any thread.
class WikiSupport {
public:
    WikiSupport() = delete;

    static constexpr std::string_view host = "oldschool.runescape.wiki";
    // "https://" and the host, no path: the base of every page document.
    static const std::string& origin();
    // The page API.
    static const std::string& apiURL();

    // True when the URL has a host that, lower-cased, is exactly the wiki's
    // (a subdomain is not); scheme and port are not looked at.
    static bool isWikiPage(std::string_view url);

    // A wiki address without fragment, query and a leading "/w" of its path,
    // its path re-encoded so different encodings of one path come out alike.
    // Scheme, host case and port stay. Any other URL comes back unchanged.
    static std::string normalizedPageURL(std::string_view url);

    // 64 lower-case hex digits: SHA-256 of the lower-cased normalised address.
    // Pages whose titles differ only in letter case share a key.
    static std::string cacheKey(std::string_view url);

    // The complete dark page document around `bodyHTML` (passed through as
    // it is), titled with `title` escaped, with the wiki's attribution.
    static std::string styledHTML(std::string_view bodyHTML, std::string_view title);

    // "&", "<", ">" and '"' as entities, the ampersand first; apostrophes stay.
    static std::string escapedHTMLText(std::string_view text);
};

}  // namespace orvane
