/*
 * Builds the texts, rows and button state of an account panel from a profile name, an optional
 * hiscores snapshot and an optional stored audit report. The make function does the assembly: it
 * picks the header detail, works out each row's value with a dash or fixed wording where data is
 * absent, then sets the rerun flag. Nothing is kept between calls, and the current time and the
 * formatter come from the caller.
 */
#include "features/today/TodayAccountAuditPanelContent.h"

#include <algorithm>
#include <cctype>

#include "features/audit/CombatLevelCalculator.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

namespace {

// The backward search stops at begin, so a text of blanks only gives two equal iterators and an
// empty string instead of a reversed range.
std::string auditPanelTrimmed(const std::string& text) {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isBlank).base();
    return {begin, end};
}

// The sizes must match first, because std::equal reads as many characters from the constant as the
// name has. Only the name is lower-cased, so the constant has to stay in lower case.
bool auditPanelIsOverall(const std::string& name) {
    constexpr std::string_view overall = "overall";
    return name.size() == overall.size() && std::equal(name.begin(), name.end(), overall.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

std::int64_t TodayAccountAuditPanelContent::quickWinCount(const std::optional<StoredAuditReport>& report) {
    if (!report) {
        return 0;
    }
    const auto& wins = report->report.quickWins;
    return static_cast<std::int64_t>(wins.unlockThresholds.size() + wins.eligibleQuests.size() +
                                     wins.eligibleDiaryTasks.size());
}

TodayAccountAuditPanelContent TodayAccountAuditPanelContent::make(const std::string& profileName,
                                                                  const std::optional<HiscoreSnapshot>& snapshot,
                                                                  const std::optional<StoredAuditReport>& report,
                                                                  bool isRunningAudit, Instant now,
                                                                  const LocalizedFormatter& formatter) {
    const std::string dash = "\u2014";
    const std::int64_t wins = quickWinCount(report);
    TodayAccountAuditPanelContent content;
    // The order decides: a missing snapshot wins over a running audit, and a running audit over a
    // stored report. With a report of 5 wins and an audit under way the header reads "Auditing…"
    // while the quick wins row still shows 5.
    if (!snapshot) {
        content.detail = "Not connected";
    } else if (isRunningAudit) {
        content.detail = "Auditing\u2026";
    } else if (!report) {
        content.detail = "Public data";
    } else {
        content.detail = std::to_string(wins) + " quick wins";
    }

    std::string name = auditPanelTrimmed(profileName);
    if (name.empty()) {
        name = unnamedProfile;
    }
    std::string combat = dash;
    std::string total = dash;
    if (snapshot) {
        // A snapshot without a computable level keeps the dash, as does one without an overall
        // entry below.
        if (const auto level = CombatLevelCalculator::level(snapshot->skills)) {
            combat = std::to_string(*level);
        }
        const auto overall = std::find_if(snapshot->skills.begin(), snapshot->skills.end(),
                                          [](const HiscoreSkill& skill) { return auditPanelIsOverall(skill.name); });
        if (overall != snapshot->skills.end()) {
            total = formatter.grouped(overall->level);
        }
    }
    // Zero wins show a dash here in the neutral tone, whether the report is missing or has none;
    // the header tells the two apart.
    content.rows = {
        {"Character", "person.crop.square", name, OrvaneProgressTone::neutral},
        {"Combat", "shield.lefthalf.filled", combat, OrvaneProgressTone::positive},
        {"Total level", "chart.bar", total, OrvaneProgressTone::positive},
        {"Quick wins", "sparkles", wins > 0 ? formatter.grouped(wins) : dash,
         wins > 0 ? OrvaneProgressTone::positive : OrvaneProgressTone::neutral},
        {"Updated", "clock.arrow.circlepath", snapshot ? formatter.relative(snapshot->fetchedAt, now) : "Pending",
         OrvaneProgressTone::neutral},
    };
    // No report is required, so the first audit can be started from here too.
    content.canRerunAudit = !isRunningAudit && snapshot.has_value();
    return content;
}

ColorToken TodayAccountAuditPanelContent::valueColor(OrvaneProgressTone tone) {
    return tone == OrvaneProgressTone::neutral ? ColorToken::textSecondary : progressToneColor(tone);
}

}  // namespace orvane
