/*
 * Draws each Today card as a contact sheet, with one state per row, a wide and a narrow column,
 * and a separate PNG for each scheme. renderTodayCards pairs captions with builder functions, and
 * renderCardSheet calls each builder whenever it needs another copy of the card. Sample data is
 * dated from galleryCardsNow, and the cards that tick are pinned to the same instant, so elapsed
 * times and countdowns come out the same on every run.
 */
#include "TodayCardsGallery.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "screens/today/TodayGraveAssistantCard.h"
#include "screens/today/TodayReentryBriefCard.h"
#include "screens/today/TodaySessionTickerCard.h"
#include "screens/today/TodaySuggestionCard.h"
#include "screens/today/TodayWeekInReviewCard.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// 19:12 UTC on a Monday, the same day on which the sample week starts.
const Instant galleryCardsNow = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + 19h + 12min;

// The backdrop and owner of the cards. It looks up the scheme as it paints, so applyScheme must
// come before the grab.
class CardSheet : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

using BuildCard = std::function<QWidget*()>;

// Each state at the wide and the narrow width, one row per state.
void renderCardSheet(const QDir& out, const QString& name, const std::vector<std::pair<QString, BuildCard>>& states) {
    constexpr int wideWidth = 720;
    constexpr int narrowWidth = 300;
    for (const bool dark : {true, false}) {
        CardSheet sheet;
        OrvaneTheme::applyScheme(&sheet, dark);
        auto* grid = new QGridLayout(&sheet);
        grid->setContentsMargins(20, 16, 20, 20);
        grid->setHorizontalSpacing(20);
        grid->setVerticalSpacing(6);
        int row = 0;
        // Each state takes two grid rows, the caption and the card below it: state 0 uses rows 0
        // and 1, state 1 uses rows 2 and 3.
        for (const auto& [caption, build] : states) {
            int column = 0;
            for (const int width : {wideWidth, narrowWidth}) {
                grid->addWidget(new PlainLabel(caption + (width == wideWidth ? QStringLiteral(", wide")
                                                                             : QStringLiteral(", narrow")),
                                               TextStyle::caption, ColorToken::textSecondary),
                                row, column, Qt::AlignTop);
                // Runs once per width and scheme, so four times for each state. A builder must
                // return a new widget each time, because the grid hands it to the sheet, which
                // deletes it at the end of the pass.
                QWidget* card = build();
                // A card never narrower than it can be laid out, as in the page's column.
                card->setFixedWidth(std::max(width, card->minimumSizeHint().width()));
                // The width is fixed first because wrapped text makes the height depend on it. A
                // card with a minimum of 340 in the narrow column is 340 wide, and its height is
                // then worked out for 340, not 300.
                if (card->hasHeightForWidth()) {
                    card->setFixedHeight(card->heightForWidth(card->width()));
                }
                grid->addWidget(card, row + 1, column, Qt::AlignTop);
                ++column;
            }
            row += 2;
        }
        // Runs once all the cards are in the grid, so the sheet is just large enough for them.
        sheet.adjustSize();
        // Set before show(), so the sheet is laid out and painted without a window appearing.
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        QApplication::processEvents();
        const QString file = out.filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
        sheet.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
}

// A template because the ticking cards share setClock and tickTimer but not, as far as this
// function needs to know, a common base. The timer is stopped as well, so no tick can update the
// card while events are processed before the grab.
template <typename Card>
QWidget* frozenAtGalleryNow(Card* card) {
    card->setClock([] { return galleryCardsNow; });
    card->tickTimer()->stop();
    return card;
}

// The session began 2 hours 14 minutes before the frozen clock, at 16:58. Only the death count
// differs between the two states.
SessionTickerStats galleryTickerStats(std::int64_t deaths) {
    SessionTickerStats stats;
    stats.sessionID = "open";
    stats.startedAt = galleryCardsNow - 2h - 14min;
    stats.killTallies = {{"Vorkath", 11}, {"Zulrah", 3}};
    stats.lootValueGP = 3'480'000;
    stats.deathCount = deaths;
    return stats;
}

// Without a report, the place, killer and lost value keep their defaults, and only the time is
// known. The tags around the killer's name show whether it is drawn as plain text.
DeathRecord galleryDeath(bool reported, Instant at) {
    DeathRecord death;
    death.id = "death";
    if (reported) {
        death.location = "the Wilderness";
        death.killer = "<b>Revenant knight</b>";
        death.valueLostGP = 1'234'567;
    }
    death.at = at;
    return death;
}

// The loot value is set in both states. The reduced week has no deaths, experience, kill counts,
// bests or goals, which leaves loot as its one result.
WeekInReviewSummary galleryWeek(bool full) {
    WeekInReviewSummary summary;
    summary.weekStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5};
    summary.lootValueGP = 12'400'000;
    summary.deathCount = full ? 2 : 0;
    summary.deathValueLostGP = 900'000;
    if (full) {
        summary.xpBySkill = {
            {"Attack", 80, 81, 312'345}, {"Strength", 85, 85, 90'000}, {"Defence", 70, 70, 150}, {"Magic", 90, 90, 10}};
        // The second entry has no earlier count, so the card has to cope with a boss that has
        // nothing to compare against.
        summary.kcChanges = {{"Vorkath", 120, 131}, {"Zulrah", std::nullopt, 5}};
        // Two default entries; only their number is set.
        summary.personalBests.resize(2);
        summary.activeGoalCount = 3;
    }
    return summary;
}

ReentryBriefSummary galleryBrief(bool withSession) {
    ReentryBriefSummary brief;
    // 24 times 24 hours, so 24 days away.
    brief.awaySince = galleryCardsNow - 24 * 24h;
    if (withSession) {
        // The optional needs a value before the next line can reach into it. The session starts
        // two hours before the absence does.
        brief.lastSession = PlayerSession{};
        brief.lastSession->startedAt = brief.awaySince - 2h;
        brief.activeTimerCount = 3;
        brief.readyTimerCount = 1;
        brief.activeGoalCount = 2;
        brief.suggestedFirstAction = "Collect 1 timer that finished while you were away.";
    } else {
        brief.suggestedFirstAction = "Refresh your Hiscores snapshot to see what changed.";
    }
    return brief;
}

}  // namespace

// The ticker and grave cards go through frozenAtGalleryNow; the others are built from their data
// alone.
void renderTodayCards(const QDir& out) {
    renderCardSheet(out, QStringLiteral("today-card-session-ticker"),
                    {{QStringLiteral("No deaths"),
                      [] { return frozenAtGalleryNow(new TodaySessionTickerCard(galleryTickerStats(0))); }},
                     {QStringLiteral("Two deaths"),
                      [] { return frozenAtGalleryNow(new TodaySessionTickerCard(galleryTickerStats(2))); }}});
    renderCardSheet(
        out, QStringLiteral("today-card-grave"),
        {{QStringLiteral("Counting down"),
          [] {
              // Both states pass the same 15 and differ in the time since the death: 2 minutes 5
              // seconds here and 20 minutes in the expired one.
              return frozenAtGalleryNow(
                  new TodayGraveAssistantCard(galleryDeath(true, galleryCardsNow - 2min - 5s), 15));
          }},
         {QStringLiteral("Expired, nothing reported"), [] {
              return frozenAtGalleryNow(new TodayGraveAssistantCard(galleryDeath(false, galleryCardsNow - 20min), 15));
          }}});
    renderCardSheet(out, QStringLiteral("today-card-week-in-review"),
                    {{QStringLiteral("Full week"),
                      [] { return new TodayWeekInReviewCard(galleryWeek(true), std::string("Zezima")); }},
                     {QStringLiteral("Loot only"), [] { return new TodayWeekInReviewCard(galleryWeek(false), {}); }}});
    renderCardSheet(
        out, QStringLiteral("today-card-reentry"),
        {{QStringLiteral("With a session"), [] { return new TodayReentryBriefCard(galleryBrief(true)); }},
         {QStringLiteral("Nothing running"), [] { return new TodayReentryBriefCard(galleryBrief(false)); }}});
    TodaySuggestionRule rule;
    rule.title = "Review your last Inferno attempts";
    rule.because = "Your recent deaths come earlier than your usual wave.";
    rule.evidenceDestination = "tools";
    WeaknessSuggestion practice;
    practice.title = "Tonight: 15 min Prayer priority drill";
    practice.because =
        "Missed prayer switches ended 4 of your last 6 attempts, more than any other mistake in your recent runs.";
    // Marks the suggestion as inferred and gives the assumption behind it, which sets this state
    // apart from the coach card.
    practice.source = FactSource::inferred;
    practice.inferenceAssumption = "gear from the last snapshot";
    renderCardSheet(
        out, QStringLiteral("today-card-suggestions"),
        {{QStringLiteral("Coach"), [rule] { return TodaySuggestionCard::coach(rule); }},
         {QStringLiteral("Practice, inferred"), [practice] { return TodaySuggestionCard::practice(practice); }}});
}

}  // namespace orvane
