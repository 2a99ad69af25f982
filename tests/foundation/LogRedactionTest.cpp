#include "foundation/LogRedaction.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

struct RedactionCase {
    std::string message;
    std::string expected;
};

TEST(LogRedaction, CutsEveryIngestPathToken) {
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

}  // namespace
}  // namespace orvane
