/*
 * Checks the wording of the death notice: a location that is present goes into the sentence
 * unchanged, and a missing one is replaced by "an unknown location".
 */
#include "model/notifications/DeathNotice.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DeathNoticeTest, OnlyAMissingLocationIsUnknown) {
    struct Case {
        std::optional<std::string> location;
        const char* body;
    };
    const std::vector<Case> cases = {
        {"Lumbridge Swamp", "You died at Lumbridge Swamp. Orvane RS has your grave assistant ready."},
        {std::nullopt, "You died at an unknown location. Orvane RS has your grave assistant ready."},
        {"", "You died at . Orvane RS has your grave assistant ready."},
    };
    for (const auto& c : cases) {
        // The fallback text only labels the trace; the body is built from the optional itself.
        SCOPED_TRACE(c.location.value_or("(none)"));
        EXPECT_EQ(DeathNotice::body(c.location), c.body);
    }
    EXPECT_EQ(DeathNotice::title, "You died");
}

}  // namespace
}  // namespace orvane
