/*
 * Checks eventTypeTitle against a table: underscores become spaces, each word gets a leading
 * capital with the rest in lower case, and XP and ToA keep their fixed spelling.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/EventTypeTitle.h"

namespace orvane {
namespace {

TEST(EventTypeTitle, CapitalisesWordsAndKeepsTheGamesAbbreviations) {
    // A double underscore leaves two spaces. The bytes C3 89 are a capital É in UTF-8 and stay as
    // they are inside a word, so lower-casing must touch ASCII letters alone.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"KILL_COUNT", "Kill Count"},
        {"level", "Level"},
        {"XP_MILESTONE", "XP Milestone"},
        {"xp_milestone", "XP Milestone"},
        {"TOA_UNIQUE", "ToA Unique"},
        {"GRAND_EXCHANGE", "Grand Exchange"},
        {"PLAYER_KILL", "Player Kill"},
        // Only whole words are abbreviations.
        {"TOAST_XPS", "Toast Xps"},
        {"", ""},
        {"a__b", "A  B"},
        {"caf\xC3\x89_run", "Caf\xC3\x89 Run"},
    };
    for (const auto& [type, title] : cases) {
        EXPECT_EQ(eventTypeTitle(type), title) << type;
    }
}

}  // namespace
}  // namespace orvane
