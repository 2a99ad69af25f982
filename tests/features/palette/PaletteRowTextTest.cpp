/*
 * Checks the wording of palette rows when the content behind them has blank fields. The first two
 * tests call the text helpers directly with clue steps and loose strings. The last one sends a
 * quest, a clue and a guide through PaletteCandidates, which shows that the fallback texts reach
 * the finished rows and the codex action.
 */
#include "features/palette/PaletteRowText.h"

#include <gtest/gtest.h>

#include "features/palette/PaletteCandidates.h"
#include "features/palette/PaletteSnapshot.h"
#include "support/RecordBuilders.h"

namespace orvane {
namespace {

// The id is fixed to "c", which the codex action in the last test expects back as its entity id.
GameClueStep clue(ClueStepKind kind, std::string text, std::string location) {
    return testing::makeClueStep("c", kind, std::move(text), std::move(location));
}

// Content rows may hold blanks (coordinate steps carry only a place, some
// cryptic steps no place): every row keeps a title and no dangling dot.
TEST(PaletteRowText, ClueRowsAlwaysReadWell) {
    // A place goes into the subtitle while the step has text, and moves into the title when the
    // text is blank. It is trimmed there, so " 2820, 3078, 0 " gives "Coordinate clue at 2820,
    // 3078, 0".
    const struct {
        const char* name;
        GameClueStep step;
        const char* title;
        const char* subtitle;
    } cases[] = {
        {"text and place", clue(ClueStepKind::cryptic, "Search the crates", "Varrock"), "Search the crates",
         "Cryptic \u00B7 Varrock"},
        {"no place", clue(ClueStepKind::cryptic, "Kill a spectre.", ""), "Kill a spectre.", "Cryptic"},
        {"blank place", clue(ClueStepKind::anagram, "OVEXON", " \t"), "OVEXON", "Anagram"},
        {"no text: kind and place", clue(ClueStepKind::coordinate, "", "2512, 3467, 0"),
         "Coordinate clue at 2512, 3467, 0", "Coordinate"},
        {"blank text, padded place", clue(ClueStepKind::coordinate, "  ", " 2820, 3078, 0 "),
         "Coordinate clue at 2820, 3078, 0", "Coordinate"},
        {"nothing but the kind", clue(ClueStepKind::emote, "", ""), "Emote clue", "Emote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaletteRowText::clueTitle(c.step), c.title);
        EXPECT_EQ(PaletteRowText::clueSubtitle(c.step), c.subtitle);
    }
}

TEST(PaletteRowText, JoinedLeavesOutBlankParts) {
    EXPECT_EQ(PaletteRowText::joined({"Cryptic", "", " Varrock "}), "Cryptic \u00B7 Varrock");
    EXPECT_EQ(PaletteRowText::joined({"", " ", "Zulrah"}), "Zulrah");
    EXPECT_EQ(PaletteRowText::joined({"", "\n"}), "");
    EXPECT_EQ(PaletteRowText::readable(" ", "Untitled guide"), "Untitled guide");
    // A text that is not blank comes back untouched, leading space included, whereas joined trims
    // the parts it keeps.
    EXPECT_EQ(PaletteRowText::readable(" Zulrah", "Untitled guide"), " Zulrah");
}

// Through the candidate list: the codex opens under the row's title, and a
// guide without a summary has no empty second line.
TEST(PaletteRowText, CandidateRowsUseTheReadableTexts) {
    std::vector<GameClueStep> clues = {clue(ClueStepKind::coordinate, "", "2512, 3467, 0")};
    const GameGuide guide = testing::makeGuide("g", "", " ");
    // Only the slug is set, so the row has to fall back to it for a title.
    GameQuest quest;
    quest.slug = "cooks-assistant";
    const std::vector<GameQuest> quests = {quest};
    const std::vector<GameGuide> guides = {guide};
    const PaletteSnapshot snapshot{{}, {}, quests, {}, {}, {}, clues, guides, {}, {}};
    const auto rows = PaletteCandidates::entityItems(snapshot);
    // Stops the test before the indexing below could run past the end. The rows come out as quest,
    // clue, guide.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, "cooks-assistant");
    EXPECT_EQ(rows[1].title, "Coordinate clue at 2512, 3467, 0");
    EXPECT_EQ(rows[1].subtitle, "Coordinate");
    EXPECT_EQ(rows[1].action,
              (PaletteAction{PaletteAction::OpenCodex{{"clue_step", "c", "Coordinate clue at 2512, 3467, 0"}}}));
    EXPECT_EQ(rows[2].title, "Untitled guide");
    // The second line is absent, not an empty string, although the guide was built with a blank
    // one.
    EXPECT_EQ(rows[2].subtitle, std::nullopt);
}

}  // namespace
}  // namespace orvane
