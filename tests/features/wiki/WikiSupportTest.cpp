/*
 * Checks the helpers that the wiki code shares: normalising page addresses, deriving cache keys,
 * recognising the wiki's host and wrapping a page body in an HTML document. Keys build on the
 * normalised address, so different spellings of one page's address end in the same key. The
 * document is compared once byte for byte with a stored file and once by the parts that depend on
 * title and body.
 */
#include "features/wiki/WikiSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "support/TestPaths.h"

namespace orvane {
namespace {

TEST(WikiSupport, NormalisesOnlyWikiAddresses) {
    struct Case {
        const char* url;
        const char* normalised;
    };
    // For wiki addresses, query and fragment go, and so does a lower-case "/w/" prefix; "/W/"
    // stays. Scheme and host keep their letter case, and a port is kept. The path is decoded and
    // encoded again: %27 comes out as a plain apostrophe, a raw space as %20, and non-ASCII bytes
    // stay encoded. %25 stays as well, since a bare percent sign would change what the path
    // decodes to.
    const Case cases[] = {
        {"HTTPS://OldSchool.RuneScape.Wiki/w/Abyssal_whip?action=history#Drops",
         "HTTPS://OldSchool.RuneScape.Wiki/Abyssal_whip"},
        {"https://oldschool.runescape.wiki/W/Abyssal_whip", "https://oldschool.runescape.wiki/W/Abyssal_whip"},
        {"https://oldschool.runescape.wiki/w/", "https://oldschool.runescape.wiki/"},
        {"https://oldschool.runescape.wiki/Abyssal_whip#Drops", "https://oldschool.runescape.wiki/Abyssal_whip"},
        {"https://oldschool.runescape.wiki:8443/w/Abyssal_whip", "https://oldschool.runescape.wiki:8443/Abyssal_whip"},
        {"https://oldschool.runescape.wiki", "https://oldschool.runescape.wiki"},
        // One path however it was encoded; what would start a query or a
        // fragment stays encoded.
        {"https://oldschool.runescape.wiki/w/Guthix%27s_altar", "https://oldschool.runescape.wiki/Guthix's_altar"},
        {"https://oldschool.runescape.wiki/w/Guthix's_altar", "https://oldschool.runescape.wiki/Guthix's_altar"},
        {"https://oldschool.runescape.wiki/w/What%3F%23%25", "https://oldschool.runescape.wiki/What%3F%23%25"},
        {"https://oldschool.runescape.wiki/w/Ma%C3%B1ana x", "https://oldschool.runescape.wiki/Ma%C3%B1ana%20x"},
        // Other hosts, a subdomain among them, come back as they were.
        {"https://runescape.wiki/w/Abyssal_whip?x=1#y", "https://runescape.wiki/w/Abyssal_whip?x=1#y"},
        {"https://api.oldschool.runescape.wiki/w/Abyssal_whip#y",
         "https://api.oldschool.runescape.wiki/w/Abyssal_whip#y"},
        {"/w/Abyssal_whip", "/w/Abyssal_whip"},
        {"not a url", "not a url"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WikiSupport::normalizedPageURL(c.url), c.normalised) << c.url;
    }
}

TEST(WikiSupport, KeysFoldAddressesOfOnePage) {
    const std::string key = WikiSupport::cacheKey("https://oldschool.runescape.wiki/w/Abyssal_whip");
    // A SHA-256 digest is 32 bytes, hence 64 lower-case hex digits.
    EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-f]{64}"))) << key;
    // SHA-256 of "https://oldschool.runescape.wiki/abyssal_whip".
    EXPECT_EQ(key, "89d080a73ff2fbdaab4bfafa5179a28f30aefb99c08fcc9b6340f2f43ba9c204");
    // The hashed text is in lower case, so the letter case of host and page name makes no
    // difference. %5F is an underscore and is decoded before hashing.
    for (const char* same :
         {"https://oldschool.runescape.wiki/Abyssal_whip", "https://oldschool.runescape.wiki/w/abyssal_whip",
          "https://oldschool.runescape.wiki/w/Abyssal_whip#Drops",
          "https://oldschool.runescape.wiki/w/Abyssal_whip?action=history",
          "https://OLDSCHOOL.runescape.wiki/w/Abyssal%5Fwhip"}) {
        EXPECT_EQ(WikiSupport::cacheKey(same), key) << same;
    }
    // The scheme is part of the hashed text, so http and https addresses of one page have
    // different keys.
    EXPECT_NE(WikiSupport::cacheKey("http://oldschool.runescape.wiki/w/Abyssal_whip"), key);
    // Another host keeps query and fragment in its key.
    EXPECT_NE(WikiSupport::cacheKey("https://example.com/a#x"), WikiSupport::cacheKey("https://example.com/a"));
}

TEST(WikiSupport, RecognisesTheWikiHostOnly) {
    // http counts as well as https, and a port or user name does not matter.
    EXPECT_TRUE(WikiSupport::isWikiPage("http://OldSchool.RuneScape.wiki:80/x"));
    EXPECT_TRUE(WikiSupport::isWikiPage("https://user@oldschool.runescape.wiki/x"));
    // The host must match as a whole. In the rows that fail, the wiki's name is only the start of
    // a longer host, part of the path, or the user name before the "@".
    EXPECT_FALSE(WikiSupport::isWikiPage("https://oldschool.runescape.wiki.evil.test/x"));
    EXPECT_FALSE(WikiSupport::isWikiPage("https://evil.test/oldschool.runescape.wiki"));
    EXPECT_FALSE(WikiSupport::isWikiPage("https://oldschool.runescape.wiki@evil.test/x"));
    EXPECT_FALSE(WikiSupport::isWikiPage("file:///oldschool.runescape.wiki"));
    EXPECT_EQ(WikiSupport::origin(), "https://oldschool.runescape.wiki");
    EXPECT_EQ(WikiSupport::apiURL(), "https://oldschool.runescape.wiki/api.php");
}

TEST(WikiSupport, PageDocumentMatchesItsGoldenFile) {
    const auto path = std::filesystem::path(testing::testDataFolder()) / "features/wiki/golden/styled-page.html";
    // Binary mode keeps line endings as stored, because the comparison is byte for byte.
    std::ifstream stream(path, std::ios::binary);
    ASSERT_TRUE(stream) << path;
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::string golden((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // The title holds the five characters that are special in HTML text and attributes.
    EXPECT_EQ(WikiSupport::styledHTML("", "A&B <\"x\"> 'y'"), golden);
}

TEST(WikiSupport, PageDocumentEscapesTheTitleOnlyAndKeepsTheBody) {
    const std::string document = WikiSupport::styledHTML("<p class=\"x\">a &amp; b</p>", "&amp; <i>");
    // The title is plain text, so an entity in it is escaped again: "&amp;" becomes "&amp;amp;".
    EXPECT_NE(document.find("<title>&amp;amp; &lt;i&gt;</title>"), std::string::npos);
    // The body goes in unchanged, on its own line after two spaces.
    EXPECT_NE(document.find("\n  <p class=\"x\">a &amp; b</p>\n"), std::string::npos);
    EXPECT_TRUE(document.ends_with("</body>\n</html>"));
}

}  // namespace
}  // namespace orvane
