#pragma once

#include <cstdint>
#include <string>

#include "features/hiscores/HiscoreActivityChange.h"
#include "features/today/WeekInReviewSummary.h"

namespace orvane {

class LocalizedFormatter;

// The texts of the week-in-review card. The value lost in deaths travels
// with the summary for the share card and is never written here.
class TodayWeekInReviewCardContent {
public:
    TodayWeekInReviewCardContent() = delete;

    // How many entries a section lists.
    static constexpr std::size_t sectionEntryLimit = 3;

    // "Since Jan 5, 2026" in the formatter's locale and zone.
    static std::string since(const WeekInReviewSummary& summary, const LocalizedFormatter& formatter);
    // The first three skills as "Attack +12,345 · …", locale-grouped; a fixed
    // sentence without any.
    static std::string xpRows(const WeekInReviewSummary& summary, const LocalizedFormatter& formatter);
    // The first three kill counts as "Zulrah +5 · …" in plain digits; empty without any.
    static std::string kcRows(const WeekInReviewSummary& summary);
    // The current score on a first appearance, else the rise; never negative.
    static std::int64_t kcGain(const HiscoreActivityChange& change);
    // "12K gp · 2 deaths"
    static std::string lootAndDeaths(const WeekInReviewSummary& summary);
    static std::string personalBestCount(const WeekInReviewSummary& summary);
    static std::string activeGoalCount(const WeekInReviewSummary& summary);
    // The sections shown only when they have entries.
    static bool showsKillCounts(const WeekInReviewSummary& summary) { return !summary.kcChanges.empty(); }
    static bool showsPersonalBests(const WeekInReviewSummary& summary) { return !summary.personalBests.empty(); }
    // The skill section only leads somewhere when it lists gains.
    static bool skillSectionEnabled(const WeekInReviewSummary& summary) { return !summary.xpBySkill.empty(); }
};

}  // namespace orvane
