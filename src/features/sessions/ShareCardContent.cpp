/*
 * Turns a payload into the finished texts of one card: the headline first, then a main block
 * chosen by the kind's case, then a footer with the player's name and the drawing date. Small
 * helpers fix the size, weight and role of repeated pieces. Loot values, times and medians go
 * through `ShareCardFormatting`, which ignores the locale, while dates and XP gains go through the
 * formatter the caller passes in.
 */
#include "features/sessions/ShareCardContent.h"

#include <fmt/format.h>

#include "features/sessions/ShareCardFormatting.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

using Text = ShareCardContent::Text;
using Weight = ShareCardContent::Weight;
using Role = ShareCardContent::Role;
using BlockItem = ShareCardContent::BlockItem;
using Metric = ShareCardContent::Metric;

constexpr const char* shareCardMiddleDot = " \u00B7 ";
constexpr const char* shareCardEmDash = "\u2014";

// Empty metrics mark the item as a plain line; metric rows do the reverse and leave the line
// empty.
BlockItem shareCardLine(Text text) { return BlockItem{std::move(text), {}}; }

// The value may wrap to two lines, which leaves room for two skills in the XP gains.
Metric weekMetric(std::string title, std::string value) {
    return {Text{std::move(title), 20, Weight::semibold, Role::secondary},
            Text{std::move(value), 28, Weight::bold, Role::primary, 2}};
}

// Digits are tabular here because these values are large figures set side by side.
Metric trendMetric(std::string title, std::string value) {
    return {Text{std::move(title), 18, Weight::semibold, Role::secondary},
            Text{std::move(value), 40, Weight::heavy, Role::accent, 0, true}};
}

// Names the first two changes in the order the list gives them; with three, the third is left out
// without a sign.
std::string xpGainsText(const std::vector<HiscoreSkillChange>& changes, const LocalizedFormatter& format) {
    if (changes.empty()) {
        return "No snapshot delta";
    }
    std::string text;
    for (std::size_t i = 0; i < changes.size() && i < 2; ++i) {
        if (i > 0) {
            text += shareCardMiddleDot;
        }
        text += changes[i].name + " +" + format.grouped(changes[i].xpGained);
    }
    return text;
}

}  // namespace

ShareCardContent ShareCardContent::make(const ShareCardPayload& payload, const LocalizedFormatter& format,
                                        Instant drawnAt) {
    ShareCardContent content;
    content.headline = std::string(payload.kind.headline());
    // `as` gives null for every case but the held one, so exactly one of these branches fills the
    // block.
    if (const auto* best = payload.kind.as<ShareCardKind::PersonalBest>()) {
        content.block = {shareCardLine({best->boss, 54, Weight::bold, Role::primary, 2}),
                         shareCardLine({ShareCardFormatting::personalBestTime(best->seconds), 72, Weight::heavy,
                                        Role::accent, 0, true})};
    } else if (const auto* level = payload.kind.as<ShareCardKind::LevelUp>()) {
        content.block = {
            shareCardLine({level->skill, 54, Weight::bold, Role::primary}),
            shareCardLine({fmt::format("Level {}", level->level), 72, Weight::heavy, Role::accent, 0, true})};
    } else if (const auto* drop = payload.kind.as<ShareCardKind::BigDrop>()) {
        // The summary is free text and may run to three lines before it is cut, in a smaller size
        // than the one-line titles of the other cards.
        content.block = {shareCardLine({drop->itemSummary, 40, Weight::bold, Role::primary, 3}),
                         shareCardLine({ShareCardFormatting::roundedWealth(drop->valueGP), 72, Weight::heavy,
                                        Role::accent, 0, true})};
    } else if (const auto* week = payload.kind.as<ShareCardKind::WeekReview>()) {
        const WeekInReviewSummary& summary = week->summary;
        // Wider than the default of 12, since this block stacks titled metrics rather than two
        // lines that belong together.
        content.blockSpacing = 18;
        // Only a count of exactly one drops the plural: 2,300,000 with one death reads "2.3M · 1
        // death", and none reads "0 deaths".
        const std::string loot =
            fmt::format("{}{}{} death{}", ShareCardFormatting::roundedWealth(summary.lootValueGP), shareCardMiddleDot,
                        summary.deathCount, summary.deathCount == 1 ? "" : "s");
        // Each metric gets an item of its own, which stacks them; putting them in one item would
        // set them side by side.
        content.block = {
            shareCardLine({"Since " + format.abbreviatedDate(summary.weekStart), 24, Weight::medium, Role::secondary}),
            BlockItem{{}, {weekMetric("XP gains", xpGainsText(summary.xpBySkill, format))}},
            BlockItem{{}, {weekMetric("Loot & deaths", loot)}},
            BlockItem{{}, {weekMetric("Personal bests", fmt::format("{}", summary.personalBests.size()))}}};
    } else if (const auto* trend = payload.kind.as<ShareCardKind::AttemptTrend>()) {
        content.blockSpacing = 18;
        // The test is for presence, not for zero: a best wave of 0 still prints "0", and only a
        // missing one shows the dash.
        const std::string best = trend->bestWave ? fmt::format("{}", *trend->bestWave) : shareCardEmDash;
        const std::string median =
            trend->medianWave ? ShareCardFormatting::attemptTrendMedian(*trend->medianWave) : shareCardEmDash;
        // All three metrics share one item, so they form a single row between the encounter and
        // the sentence.
        content.block = {shareCardLine({trend->encounter, 48, Weight::bold, Role::primary, 2}),
                         BlockItem{{},
                                   {trendMetric("Attempts", fmt::format("{}", trend->attemptCount)),
                                    trendMetric("Best wave", best), trendMetric("Median", median)}},
                         shareCardLine({trend->sentence, 24, Weight::medium, Role::secondary, 3})};
    }
    // The name needs the flag, a value and some text in it. Failing one of these, the footer says
    // so in a fainter line instead of staying empty.
    if (payload.showRSN && payload.rsn && !payload.rsn->empty()) {
        content.footerName = {*payload.rsn, 22, Weight::semibold, Role::secondary};
    } else {
        content.footerName = {"RSN hidden", 22, Weight::medium, Role::secondary, 0, false, 0.72};
    }
    // This is the day of drawing; the moment stored in the kind as `at` is not printed on the
    // card.
    content.footerDate = {format.abbreviatedDate(drawnAt), 18, Weight::medium, Role::secondary};
    return content;
}

}  // namespace orvane
