/*
 * Formats a weekly summary into the lines of a card. The XP and kill-count rows are built alike:
 * entries are taken in the order the summary holds them, cut at sectionEntryLimit and joined by a
 * shared separator. Nothing is sorted here, so whoever fills the summary decides which entries
 * survive the cut. The remaining methods each format one or two single values.
 */
#include "features/today/TodayWeekInReviewCardContent.h"

#include <algorithm>

#include "kit/GPFormatter.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

namespace {

// A middle dot with a space on either side, also used between loot and deaths.
constexpr const char* weekRowSeparator = " \u00B7 ";

}  // namespace

std::string TodayWeekInReviewCardContent::since(const WeekInReviewSummary& summary,
                                                const LocalizedFormatter& formatter) {
    return "Since " + formatter.abbreviatedDate(summary.weekStart);
}

std::string TodayWeekInReviewCardContent::xpRows(const WeekInReviewSummary& summary,
                                                 const LocalizedFormatter& formatter) {
    if (summary.xpBySkill.empty()) {
        return "No public XP gains since your last snapshot";
    }
    std::string text;
    // The smaller of the two sizes, so a short list is not read past its end.
    const std::size_t count = std::min(summary.xpBySkill.size(), sectionEntryLimit);
    for (std::size_t index = 0; index < count; ++index) {
        const HiscoreSkillChange& change = summary.xpBySkill[index];
        // The separator goes before every entry but the first, so none trails after the last.
        if (index > 0) {
            text += weekRowSeparator;
        }
        text += change.name + " +" + formatter.grouped(change.xpGained);
    }
    return text;
}

// Without changes the result is an empty string; unlike xpRows() there is no substitute sentence,
// so the caller has to handle that case.
std::string TodayWeekInReviewCardContent::kcRows(const WeekInReviewSummary& summary) {
    std::string text;
    const std::size_t count = std::min(summary.kcChanges.size(), sectionEntryLimit);
    for (std::size_t index = 0; index < count; ++index) {
        const HiscoreActivityChange& change = summary.kcChanges[index];
        if (index > 0) {
            text += weekRowSeparator;
        }
        text += change.name + " +" + std::to_string(kcGain(change));
    }
    return text;
}

// With no previous score, a current score of 120 gives 120 and one of -1 gives 0. With a previous
// score the difference is left to scoreGained(), and an absent result counts as 0.
std::int64_t TodayWeekInReviewCardContent::kcGain(const HiscoreActivityChange& change) {
    // A first appearance counts whole; an unranked (negative) score never
    // reads as a loss.
    if (!change.previousScore) {
        return std::max<std::int64_t>(change.currentScore, 0);
    }
    return change.scoreGained().value_or(0);
}

// Only exactly 1 takes the singular; zero reads "0 deaths".
std::string TodayWeekInReviewCardContent::lootAndDeaths(const WeekInReviewSummary& summary) {
    return GPFormatter::string(summary.lootValueGP) + weekRowSeparator + std::to_string(summary.deathCount) +
           (summary.deathCount == 1 ? " death" : " deaths");
}

std::string TodayWeekInReviewCardContent::personalBestCount(const WeekInReviewSummary& summary) {
    return std::to_string(summary.personalBests.size());
}

std::string TodayWeekInReviewCardContent::activeGoalCount(const WeekInReviewSummary& summary) {
    return std::to_string(summary.activeGoalCount);
}

}  // namespace orvane
