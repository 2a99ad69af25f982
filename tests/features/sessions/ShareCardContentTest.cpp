/*
 * Checks the cards a player can share: the payload that describes a card, the file name it is
 * saved under and the texts laid out on it. A payload joins one of five kinds with the player
 * name, a flag to show it and an appearance; ShareCardContent::make turns that into a main block
 * and a footer. Locale, zone and current time are passed in, which lets the tests expect exact
 * strings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "features/sessions/ShareCardConstants.h"
#include "features/sessions/ShareCardContent.h"
#include "features/sessions/ShareCardPayload.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

using namespace std::chrono;

// 2025-01-06, a Monday, 00:00 UTC.
const Instant shareCardMonday = Instant(seconds(1'736'121'600));

// The 83 is a time in seconds, which the card writes as 1:23.
ShareCardKind personalBest(Instant at = shareCardMonday) { return ShareCardKind::PersonalBest{"Zulrah", 83, at}; }

ShareCardPayload payload(ShareCardKind kind, std::optional<std::string> rsn = "Orvane", bool show = true) {
    return ShareCardPayload{std::move(kind), std::move(rsn), show, ShareCardAppearance::dark};
}

// Instants compare at full precision, so one nanosecond makes two payloads differ. A name that is
// absent and one that is empty are unequal too, although the footer shows the same text for both.
TEST(ShareCardModelTest, PayloadsDifferingInOneFieldAreUnequal) {
    const ShareCardPayload base = payload(personalBest());
    ShareCardPayload light = base;
    light.appearance = ShareCardAppearance::light;
    ShareCardPayload hidden = base;
    hidden.showRSN = false;
    EXPECT_EQ(base, payload(personalBest()));
    EXPECT_NE(base, light);
    EXPECT_NE(base, hidden);
    EXPECT_NE(base, payload(personalBest(shareCardMonday + nanoseconds(1))));
    EXPECT_NE(payload(personalBest(), std::nullopt), payload(personalBest(), ""));
    // Same values in another case are another kind.
    EXPECT_NE(ShareCardKind(ShareCardKind::LevelUp{"Zulrah", 83, shareCardMonday}), personalBest());
}

// Parsing is case-sensitive and takes the lower-case names, so the label "Dark" does not read back
// as an appearance.
TEST(ShareCardModelTest, AppearancesAndHeadlines) {
    EXPECT_EQ(fromString<ShareCardAppearance>("dark"), ShareCardAppearance::dark);
    EXPECT_EQ(fromString<ShareCardAppearance>("light"), ShareCardAppearance::light);
    EXPECT_EQ(fromString<ShareCardAppearance>("Dark"), std::nullopt);
    EXPECT_EQ(shareCardAppearanceLabel(ShareCardAppearance::light), "Light");
    EXPECT_EQ(shareCardAppearanceLabel(ShareCardAppearance::dark), "Dark");
    EXPECT_EQ(allShareCardAppearances.front(), ShareCardAppearance::light);
    EXPECT_EQ(personalBest().headline(), "New personal best");
    EXPECT_EQ(ShareCardKind(ShareCardKind::AttemptTrend{}).headline(), "Attempt trend");
}

TEST(ShareCardModelTest, EveryKindHasItsOwnFileName) {
    // The two lists run in parallel: names[i] belongs to kinds[i], so a new kind needs an entry in
    // both at the same position.
    const std::vector<ShareCardKind> kinds{personalBest(), ShareCardKind::LevelUp{"Attack", 99, {}},
                                           ShareCardKind::BigDrop{"Tanzanite fang", 1, {}}, ShareCardKind::WeekReview{},
                                           ShareCardKind::AttemptTrend{}};
    const std::vector<std::string> names{"orvane-pb.png", "orvane-level-up.png", "orvane-big-drop.png",
                                         "orvane-week-review.png", "orvane-attempt-trend.png"};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(ShareCardConstants::fileName(kinds[i]), names[i]);
    }
    // The name depends on the kind alone, so neither the item nor an extreme value changes it.
    EXPECT_EQ(ShareCardConstants::fileName(ShareCardKind::BigDrop{"x", -5, {}}), "orvane-big-drop.png");
    EXPECT_EQ(ShareCardConstants::fileName(ShareCardKind::BigDrop{"y", INT64_MAX, {}}), "orvane-big-drop.png");
}

// Fixes the locale to en_US, the zone to UTC and the current time to shareCardMonday, which is why
// the footer date reads Jan 6, 2025.
class ShareCardContentTest : public ::testing::Test {
protected:
    LocalizedFormatter format{"en_US", "UTC"};

    ShareCardContent make(const ShareCardPayload& p) { return ShareCardContent::make(p, format, shareCardMonday); }
    // Flattens the main block into strings in display order: an item with metrics gives one
    // "title=value" per metric and its own line is left out, any other item gives its line.
    // Indices in the tests therefore count metrics singly and may differ from positions in the
    // block.
    std::vector<std::string> texts(const ShareCardContent& content) {
        std::vector<std::string> out;
        for (const auto& item : content.block) {
            if (item.metrics.empty()) {
                out.push_back(item.line.text);
            }
            for (const auto& metric : item.metrics) {
                out.push_back(metric.title.text + "=" + metric.value.text);
            }
        }
        return out;
    }
};

TEST_F(ShareCardContentTest, FooterShowsTheRSNOnlyWhenAskedAndPresent) {
    struct Case {
        std::optional<std::string> rsn;
        bool show;
        const char* text;
        ShareCardContent::Weight weight;
    };
    using W = ShareCardContent::Weight;
    // An empty name counts as absent, but two spaces count as a name and are shown untrimmed.
    const Case cases[] = {{"Orvane", true, "Orvane", W::semibold},
                          {"Orvane", false, "RSN hidden", W::medium},
                          {std::nullopt, true, "RSN hidden", W::medium},
                          {"", true, "RSN hidden", W::medium},
                          {"  ", true, "  ", W::semibold}};
    for (const Case& c : cases) {
        const ShareCardContent content = make(payload(personalBest(), c.rsn, c.show));
        EXPECT_EQ(content.footerName.text, c.text);
        EXPECT_EQ(content.footerName.weight, c.weight);
        // Weight and opacity go together: the medium placeholder is dimmed to 0.72, a real name is
        // fully opaque.
        EXPECT_DOUBLE_EQ(content.footerName.opacity, c.weight == W::medium ? 0.72 : 1.0);
    }
    EXPECT_EQ(make(payload(personalBest())).footerDate.text, "Jan 6, 2025");
}

TEST_F(ShareCardContentTest, MainBlockTextsPerKind) {
    EXPECT_EQ(texts(make(payload(personalBest()))), (std::vector<std::string>{"Zulrah", "1:23"}));
    EXPECT_EQ(texts(make(payload(ShareCardKind::LevelUp{"Attack", 99, {}}))),
              (std::vector<std::string>{"Attack", "Level 99"}));
    // Levels are written without a thousands separator, unlike the XP gains in the week review.
    EXPECT_EQ(texts(make(payload(ShareCardKind::LevelUp{"Sailing", 1000, {}})))[1], "Level 1000");
    const ShareCardContent drop = make(payload(ShareCardKind::BigDrop{"Tanzanite fang", 2'345'678, {}}));
    EXPECT_EQ(texts(drop)[1], "2.3M");
    EXPECT_EQ(drop.block[1].line.role, ShareCardContent::Role::accent);
    EXPECT_EQ(drop.block[0].line.maxLines, 3);
}

TEST_F(ShareCardContentTest, WeekReviewMetrics) {
    WeekInReviewSummary summary;
    summary.weekStart = shareCardMonday;
    // Captures summary by reference, so each call reflects the changes made to it since the last
    // one.
    const auto week = [&] { return texts(make(payload(ShareCardKind::WeekReview{summary}))); };
    EXPECT_EQ(week(), (std::vector<std::string>{"Since Jan 6, 2025", "XP gains=No snapshot delta",
                                                "Loot & deaths=0 \u00B7 0 deaths", "Personal bests=0"}));
    summary.deathCount = 1;
    summary.lootValueGP = 2'345'678;
    summary.personalBests.resize(3);
    for (int i = 0; i < 5; ++i) {
        // The fourth value is the gain that gets printed: 12'345 for Skill0 and 24'690 for Skill1.
        // Five skills are added but the card names just the first two.
        summary.xpBySkill.push_back({"Skill" + std::to_string(i), 1, 2, 12'345 * (i + 1)});
    }
    std::vector<std::string> lines = week();
    EXPECT_EQ(lines[1], "XP gains=Skill0 +12,345 \u00B7 Skill1 +24,690");
    EXPECT_EQ(lines[2], "Loot & deaths=2.3M \u00B7 1 death");
    EXPECT_EQ(lines[3], "Personal bests=3");
    summary.deathCount = 2;
    // A single skill must appear without the dot that separates two.
    summary.xpBySkill.resize(1);
    lines = week();
    EXPECT_EQ(lines[1], "XP gains=Skill0 +12,345");
    EXPECT_EQ(lines[2], "Loot & deaths=2.3M \u00B7 2 deaths");
}

// Midnight UTC on Monday is still Sunday evening in New York, so the date reads Jan 5. The week
// start is treated as an instant, not as a calendar day.
TEST_F(ShareCardContentTest, WeekStartReadsInTheLocalZone) {
    const LocalizedFormatter newYork("en_US", "America/New_York");
    WeekInReviewSummary summary;
    summary.weekStart = shareCardMonday;
    const ShareCardContent content =
        ShareCardContent::make(payload(ShareCardKind::WeekReview{summary}), newYork, shareCardMonday);
    EXPECT_EQ(content.block[0].line.text, "Since Jan 5, 2025");
}

TEST_F(ShareCardContentTest, TrendWithoutWavesShowsDashes) {
    // Without a best wave or median both metrics stay in place with an em dash as value, so the
    // layout keeps its three columns of figures.
    const ShareCardContent content =
        make(payload(ShareCardKind::AttemptTrend{"Fight Caves", 7, std::nullopt, std::nullopt, "Steady."}));
    EXPECT_EQ(texts(content),
              (std::vector<std::string>{"Fight Caves", "Attempts=7", "Best wave=\u2014", "Median=\u2014", "Steady."}));
    // Index 2 is the best wave, after the activity name and the attempts. It too is written
    // without a separator.
    EXPECT_EQ(texts(make(payload(ShareCardKind::AttemptTrend{"Inferno", 12, 1234, 12.5, "Up."})))[2], "Best wave=1234");
}

}  // namespace
}  // namespace orvane
