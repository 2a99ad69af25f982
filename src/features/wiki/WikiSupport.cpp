/*
 * Turns wiki addresses into one comparable form and wraps parsed page bodies in a complete dark
 * HTML document. An address passes the host check first, then loses the parts that do not name a
 * page, and the result is hashed into a cache key. Building a document is separate from that path
 * and shares only the host constant with it. No state changes between calls: the two fixed
 * addresses are built once and the rest depends on the arguments alone.
 */
#include "features/wiki/WikiSupport.h"

#include "features/wiki/URLComponents.h"
#include "foundation/Digest.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

// Changes only the bytes A to Z, whatever the locale; bytes of non-ASCII characters pass through
// untouched.
std::string asciiLowercased(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

// Goes into the style element unescaped, so it must not contain a closing style tag. The
// orvane-attribution rule styles the footer that styledHTML adds.
constexpr std::string_view styleSheet =
    "    :root {\n"
    "      color-scheme: dark;\n"
    "      --bg: #1c1c1e;\n"
    "      --surface: #2a2a2d;\n"
    "      --text: #ececec;\n"
    "      --muted: #a8a8ad;\n"
    "      --link: #d4a056;\n"
    "      --border: #3a3a3f;\n"
    "      --accent: #6f8f63;\n"
    "    }\n"
    "    html, body {\n"
    "      margin: 0;\n"
    "      padding: 0;\n"
    "      background: var(--bg);\n"
    "      color: var(--text);\n"
    "      font: 15px/1.55 -apple-system, BlinkMacSystemFont, \"Segoe UI\", sans-serif;\n"
    "    }\n"
    "    body {\n"
    "      padding: 24px 28px 40px;\n"
    "      max-width: 920px;\n"
    "    }\n"
    "    a {\n"
    "      color: var(--link);\n"
    "    }\n"
    "    a:visited {\n"
    "      color: #b8894d;\n"
    "    }\n"
    "    h1, h2, h3, h4 {\n"
    "      color: var(--text);\n"
    "      line-height: 1.25;\n"
    "      margin-top: 1.4em;\n"
    "    }\n"
    "    h1 {\n"
    "      font-size: 1.8rem;\n"
    "      margin-top: 0;\n"
    "    }\n"
    "    table {\n"
    "      border-collapse: collapse;\n"
    "      background: var(--surface);\n"
    "      width: 100%;\n"
    "      margin: 1em 0;\n"
    "    }\n"
    "    th, td {\n"
    "      border: 1px solid var(--border);\n"
    "      padding: 8px 10px;\n"
    "      vertical-align: top;\n"
    "    }\n"
    "    th {\n"
    "      background: #333338;\n"
    "    }\n"
    "    img {\n"
    "      max-width: 100%;\n"
    "      height: auto;\n"
    "    }\n"
    "    .mw-parser-output .infobox, .infobox {\n"
    "      background: var(--surface);\n"
    "      border: 1px solid var(--border);\n"
    "    }\n"
    "    .mw-editsection, .mw-jump-link, .navbox, .references, .mw-references-wrap, .noprint, .ambox, "
    ".mbox-small, .mw-indicators {\n"
    "      /* Keep layout readable; some wiki chrome stays visible. */\n"
    "    }\n"
    "    .orvane-attribution {\n"
    "      margin-top: 48px;\n"
    "      padding-top: 16px;\n"
    "      border-top: 1px solid var(--border);\n"
    "      color: var(--muted);\n"
    "      font-size: 12px;\n"
    "    }\n";

}  // namespace

// Built on first use, which C++ makes thread-safe, and kept until exit, so callers may hold the
// reference.
const std::string& WikiSupport::origin() {
    static const std::string value = "https://" + std::string(host);
    return value;
}

const std::string& WikiSupport::apiURL() {
    static const std::string value = origin() + "/api.php";
    return value;
}

bool WikiSupport::isWikiPage(std::string_view url) {
    const auto parts = URLComponents::split(url);
    if (!parts) {
        return false;
    }
    const auto partsHost = parts->host();
    // Only the URL's side is lower-cased, so the host constant must itself stay lower-case.
    return partsHost && asciiLowercased(*partsHost) == host;
}

std::string WikiSupport::normalizedPageURL(std::string_view url) {
    if (!isWikiPage(url)) {
        return std::string(url);
    }
    // The result can be dereferenced unchecked because isWikiPage has already split the same text
    // successfully.
    auto parts = *URLComponents::split(url);
    parts.fragment.reset();
    parts.query.reset();
    std::string path = URLComponents::percentDecoded(parts.path);
    // Tested after decoding, so an encoded spelling of the prefix is found too. Erasing two
    // characters keeps the second slash: "/w/Rune_axe" becomes "/Rune_axe", while "/w" alone
    // stays.
    if (path.starts_with("/w/")) {
        path.erase(0, 2);
    }
    parts.path = URLComponents::percentEncodedPath(path);
    return parts.text();
}

// Lower-casing comes after normalising, so it also levels the host case that normalising leaves. A
// URL outside the wiki gets a key too, from its lower-cased but otherwise unchanged text. Changing
// any of these steps gives existing pages new keys.
std::string WikiSupport::cacheKey(std::string_view url) { return sha256Hex(unicodeLowercased(normalizedPageURL(url))); }

// Makes one pass over the input, so entities it has just written are not escaped again. Text that
// already holds entities is escaped once more.
std::string WikiSupport::escapedHTMLText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

std::string WikiSupport::styledHTML(std::string_view bodyHTML, std::string_view title) {
    const std::string attribution = "Data & images: OSRS Wiki (" + std::string(host) + "), CC BY-NC-SA 3.0";
    std::string document;
    // The 1024 bytes are room for the fixed markup, title and footer; a longer title merely makes
    // the string grow.
    document.reserve(bodyHTML.size() + styleSheet.size() + 1024);
    document += "<!DOCTYPE html>\n";
    document += "<html lang=\"en\">\n";
    document += "<head>\n";
    document += "  <meta charset=\"utf-8\">\n";
    document += "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    document += "  <meta name=\"color-scheme\" content=\"dark\">\n";
    document += "  <title>" + escapedHTMLText(title) + "</title>\n";
    document += "  <style>\n";
    document += styleSheet;
    document += "  </style>\n";
    document += "</head>\n";
    document += "<body>\n";
    document += "  ";
    document += bodyHTML;
    document += "\n";
    document += "  <footer class=\"orvane-attribution\">" + escapedHTMLText(attribution) + "</footer>\n";
    document += "</body>\n";
    document += "</html>";
    return document;
}

}  // namespace orvane
