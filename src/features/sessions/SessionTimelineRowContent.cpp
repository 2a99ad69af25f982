/*
 * Turns a timeline entry into the text of its row and, for some entries, a share card. `make`
 * dispatches on the entry's variant, and each handler fills the same row. A card is offered for
 * every level-up, for a personal best with a known time, and for loot that reaches the big drop
 * threshold; deaths offer none.
 */
#include "features/sessions/SessionTimelineRowContent.h"

#include <cmath>

#include <fmt/format.h>

#include "features/sessions/ShareCardConstants.h"
#include "kit/GPFormatter.h"

namespace orvane {

namespace {

// Carries its own spaces, so the pieces around it are joined without adding any.
constexpr const char* kTimelineSeparator = " \u00b7 ";

// Inherits the call operators of several lambdas, so that `std::visit` picks one by the type held.
// An alternative without a matching lambda fails to compile.
template <class... Ts>
struct TimelineRowVisitor : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
TimelineRowVisitor(Ts...) -> TimelineRowVisitor<Ts...>;

}  // namespace

// Rounds before splitting, so seconds never show as 60: 119.6 becomes 120 and reads "2:00". An
// hour and more stays in minutes, as 3725 reads "62:05".
std::string SessionTimelineRowContent::formattedDuration(double seconds) {
    const auto t = static_cast<long long>(std::llround(seconds));
    return fmt::format("{}:{:02}", t / 60, t % 60);
}

SessionTimelineRowContent SessionTimelineRowContent::make(const SessionTimelineEntry& entry) {
    SessionTimelineRowContent row;
    std::visit(
        TimelineRowVisitor{
            [&](const SessionTimelineKill& kill) {
                row.title = fmt::format("{} KC {}", kill.boss, kill.count);
                if (kill.isPersonalBest) {
                    row.title += kTimelineSeparator;
                    row.title += "New PB";
                }
                row.detail = kill.seconds ? "Completion time " + formattedDuration(*kill.seconds)
                                          : std::string("Kill count update");
                // The card needs a time to show, so a personal best without one gets the title
                // mark but no card.
                if (kill.isPersonalBest && kill.seconds) {
                    row.shareKind = ShareCardKind(ShareCardKind::PersonalBest{kill.boss, *kill.seconds, entry.at});
                }
            },
            [&](const SessionTimelineLevelUp& level) {
                row.title = fmt::format("{} level {}", level.skill, level.level);
                row.detail = "Level up";
                row.shareKind = ShareCardKind(ShareCardKind::LevelUp{level.skill, level.level, entry.at});
            },
            [&](const SessionTimelineLoot& loot) {
                row.title = loot.npcName ? "Loot from " + *loot.npcName : std::string("Loot");
                row.detail = loot.itemSummary;
                // A loot without a value shows its items alone and cannot count as a big drop; a
                // value equal to the threshold does.
                if (loot.valueGP) {
                    row.detail += kTimelineSeparator;
                    row.detail += GPFormatter::string(*loot.valueGP);
                    if (*loot.valueGP >= ShareCardConstants::bigDropThresholdGP) {
                        row.shareKind =
                            ShareCardKind(ShareCardKind::BigDrop{loot.itemSummary, *loot.valueGP, entry.at});
                    }
                }
            },
            [&](const SessionTimelineDeath& death) {
                row.title = "Death";
                std::string detail;
                if (death.killer) {
                    // Each optional part brings its own trailing separator. The value part below
                    // is always added, so the line never ends in a separator, whichever parts are
                    // absent.
                    detail = "Killed by " + *death.killer + kTimelineSeparator;
                }
                if (death.location) {
                    detail += *death.location + kTimelineSeparator;
                }
                detail += death.valueLostGP ? GPFormatter::string(*death.valueLostGP) + " lost"
                                            : std::string("Value lost unknown");
                row.detail = std::move(detail);
            },
        },
        entry.kind);
    return row;
}

}  // namespace orvane
