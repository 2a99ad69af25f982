/*
 * Checks two independent filters that strip private parts from log text: one cuts the token after
 * an ingest route, the other replaces known player names. Each table pairs a message with its
 * exact expected result, so text around a match must survive untouched. The name filter compares
 * against prepared forms, so names go through playerNameMatchForm before they are passed in.
 */
#include "foundation/LogRedaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

struct RedactionCase {
    std::string message;
    std::string expected;
};

TEST(LogRedaction, CutsEveryIngestPathToken) {
    // A token ends at a slash, question mark, quote or space, and what follows is kept. In
    // /ingest/connect//ingest/dink/x the first route has an empty token, so nothing is cut there,
    // yet the search must go on and still find x.
    const RedactionCase cases[] = {
        {"no webhook here", "no webhook here"},
        {"http://127.0.0.1:8338/ingest/dink/Ab3-_x9", "http://127.0.0.1:8338/ingest/dink/<redacted>"},
        {"POST /ingest/connect/tok3n failed", "POST /ingest/connect/<redacted> failed"},
        {"/ingest/connect/tok?batch=1#end", "/ingest/connect/<redacted>?batch=1#end"},
        {"url \"/ingest/dink/abc\" refused", "url \"/ingest/dink/<redacted>\" refused"},
        {"/ingest/dink/abc/extra", "/ingest/dink/<redacted>/extra"},
        {"a /ingest/dink/one and b /ingest/connect/two", "a /ingest/dink/<redacted> and b /ingest/connect/<redacted>"},
        {"/ingest/connect//ingest/dink/x", "/ingest/connect//ingest/dink/<redacted>"},
        // Nothing to hide: no token, or not a token route.
        {"route /ingest/dink/ has no token", "route /ingest/dink/ has no token"},
        {"/ingest/dink", "/ingest/dink"},
        {"/ingest/other/abc", "/ingest/other/abc"},
        {"", ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(redactIngestTokens(testCase.message), testCase.expected) << testCase.message;
    }
}

TEST(LogRedaction, CutsPlayerNamesAsTheGameMatchesThem) {
    // The list holds both a full name and a shorter name inside it, so the longest match has to be
    // tried first; otherwise Iron Quill would become Iron <player>. Zoë shows that case is ignored
    // for ASCII letters only: ZOË does not match.
    const std::vector<std::string> names{playerNameMatchForm("Iron Quill"), playerNameMatchForm("Quill"),
                                         playerNameMatchForm("B0b_the-Brave"), playerNameMatchForm("Zoë")};
    const RedactionCase cases[] = {
        {"Iron Quill logged in", "<player> logged in"},
        // Case, and a space, underscore, hyphen or non-breaking space, do not matter.
        {"iron_quill, IRON-QUILL, Iron\xC2\xA0Quill", "<player>, <player>, <player>"},
        {"b0b the brave died", "<player> died"},
        // The longer name wins over the shorter inside it; the shorter alone still counts.
        {"Quill and Iron Quill", "<player> and <player>"},
        {"Zoë and ZOË", "<player> and ZOË"},
        // Only whole words: a name inside another word stays.
        {"Quills, IronQuill, Quill2", "Quills, IronQuill, Quill2"},
        {"unknown name 'Quill'.", "unknown name '<player>'."},
        {"no names here", "no names here"},
        {"", ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(redactPlayerNames(testCase.message, names), testCase.expected) << testCase.message;
    }
    EXPECT_EQ(redactPlayerNames("Iron Quill", {}), "Iron Quill");
    // A name made of a lone space must match nothing, or the gap between the two words would be
    // replaced.
    EXPECT_EQ(redactPlayerNames("a b", {" "}), "a b");
}

}  // namespace
}  // namespace orvane
