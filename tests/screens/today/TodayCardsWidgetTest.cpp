/*
 * Drives the Today screen's cards as live widgets and checks their texts, colours, signals and
 * layout. Builder functions produce fixed records around one fixed instant, and each test changes
 * only the fields it is about. Where time matters, a test hands the card a clock that reads a
 * local variable, moves that variable and calls tick() itself, so no test waits for a real timer.
 * Geometry and arrangement checks need cardsLayOut() first, because a card picks its wide or
 * narrow arrangement from its laid-out width. Clicks are made on the real buttons, and QSignalSpy
 * or a connected lambda records what the card asks for.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <chrono>

#include "screens/sessions/ShareCardButton.h"
#include "screens/sessions/ShareCardSheet.h"
#include "screens/today/TodayCardCloseButton.h"
#include "screens/today/TodayGraveAssistantCard.h"
#include "screens/today/TodayReentryBriefCard.h"
#include "screens/today/TodaySessionTickerCard.h"
#include "screens/today/TodaySuggestionCard.h"
#include "screens/today/TodayWeekInReviewCard.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SourceBadge.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// 20:00 UTC on 5 January 2026. The session, death and away times below are offsets from this
// instant, so the expected durations and countdowns can be worked out by hand.
const Instant cardsClockStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + 20h;

// Forces the dark scheme, which the colour checks rely on when they pass true to
// OrvaneTheme::color(). The off-screen attribute has to be set before show() so that no window
// appears. Widgets whose height depends on width get the height for this width, others their size
// hint, and processEvents() lets pending layout work finish before a test reads geometry.
void cardsLayOut(QWidget& widget, int width) {
    OrvaneTheme::applyScheme(&widget, true);
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.resize(width, widget.hasHeightForWidth() ? widget.heightForWidth(width) : widget.sizeHint().height());
    widget.show();
    QApplication::processEvents();
}

// Texts of the labels the reader can see.
QStringList cardsVisibleTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        // isVisibleTo() asks whether the label would show if the card did, so it also works for a
        // card that has not been shown. Labels in an arrangement that is currently hidden are
        // skipped, which keeps texts from counting twice.
        if (label->isVisibleTo(&widget)) {
            texts << label->text();
        }
    }
    return texts;
}

// The session is 59 seconds old at cardsClockStart, one second short of the first full minute, so
// a small step of the clock changes the duration text. The tallies 3 and 4 add up to the 7 kills
// the card shows.
SessionTickerStats cardsTicker(std::int64_t deaths) {
    SessionTickerStats stats;
    stats.sessionID = "open";
    stats.startedAt = cardsClockStart - 59s;
    stats.durationSeconds = 59;
    stats.killTallies = {{"Zulrah", 3}, {"Vorkath", 4}};
    stats.deathCount = deaths;
    return stats;
}

// The death lies 2 min 5 s before cardsClockStart. With the 15 minutes the tests pass to the card,
// 12:55 is left at the start. The killer stays unset, which the card words as an unreported cause.
DeathRecord cardsDeath() {
    DeathRecord death;
    death.id = "death-1";
    death.location = "Lumbridge";
    death.valueLostGP = 1'234'567;
    death.at = cardsClockStart - 2min - 5s;
    return death;
}

TEST(TodaySessionTickerCard, DurationAdvancesWithTheClockAlone) {
    TodaySessionTickerCard card(cardsTicker(0));
    Instant now = cardsClockStart;
    // The clock captures the local by reference, so assigning to now is enough to move the card's
    // time. The text follows at the next tick().
    card.setClock([&now] { return now; });
    cardsLayOut(card, 760);
    EXPECT_EQ(card.durationText(), "0m");
    EXPECT_EQ(card.tickTimer()->interval(), 1000);
    EXPECT_TRUE(card.tickTimer()->isActive());

    const QStringList before = cardsVisibleTexts(card);
    // 59 s plus 2 s makes 61 s, which crosses into the first full minute.
    now += 2s;
    card.tick();
    EXPECT_EQ(card.durationText(), "1m");
    QStringList after = cardsVisibleTexts(card);
    // Puts the old duration back into the new texts, so that the comparison fails if the tick
    // changed any other visible label or altered their number or order.
    after.replaceInStrings(QStringLiteral("1m"), QStringLiteral("0m"));
    EXPECT_EQ(after, before);  // kills, loot and the rest stay as given

    // The session started 59 s before cardsClockStart, so this is 5 s before its start. The
    // negative age has to read as "0m", not as a negative duration.
    now = cardsClockStart - 64s;  // the clock behind the start
    card.tick();
    EXPECT_EQ(card.durationText(), "0m");
}

TEST(TodaySessionTickerCard, DeathsAppearOnlyFromOneAndNarrowStacks) {
    TodaySessionTickerCard calm(cardsTicker(0));
    cardsLayOut(calm, 760);
    EXPECT_EQ(calm.arrangements()->currentArrangement(), calm.wideArrangement());
    QStringList texts = cardsVisibleTexts(calm);
    // QStringList::contains() matches whole strings, so "7" must be a label of its own: the sum of
    // both kill tallies.
    EXPECT_TRUE(texts.contains("7"));
    EXPECT_TRUE(texts.contains("0 gp"));
    EXPECT_FALSE(texts.contains("Deaths"));

    TodaySessionTickerCard grim(cardsTicker(1));
    cardsLayOut(grim, 760);
    texts = cardsVisibleTexts(grim);
    EXPECT_TRUE(texts.contains("Deaths"));
    // Exactly one visible label may read "1". A second one would mean that the count is shown
    // twice, for example by both arrangements at once.
    EXPECT_EQ(texts.count("1"), 1);

    // 300 px is too narrow for the wide arrangement. The switch happens during layout, so events
    // are processed before the current arrangement is read.
    grim.resize(300, grim.heightForWidth(300));
    QApplication::processEvents();
    EXPECT_EQ(grim.arrangements()->currentArrangement(), grim.narrowArrangement());
    EXPECT_TRUE(cardsVisibleTexts(grim).contains("Deaths"));

    QSignalSpy opened(&grim, &TodaySessionTickerCard::openSessionsRequested);
    // The search starts at the narrow arrangement so that the click lands on the button the reader
    // would see at this width.
    grim.narrowArrangement()->findChild<OrvaneButton*>("today-session-ticker-open")->click();
    EXPECT_EQ(opened.count(), 1);
}

// Guards the rule that a tick updates labels in place. Both cards are children of the page and
// share one clock; a tick that emitted a request, or that replaced a child widget, would be caught
// by the counter or by the comparison of widget lists.
TEST(TodaySessionTickerCard, ClockedCardsNeverRebuildThePageOverFiveSeconds) {
    // The page stands in as a widget that would rebuild on any request a card makes.
    QWidget page;
    int rebuilds = 0;
    auto* ticker = new TodaySessionTickerCard(cardsTicker(0), &page);
    auto* grave = new TodayGraveAssistantCard(cardsDeath(), 15, &page);
    const auto rebuild = [&rebuilds] { ++rebuilds; };
    QObject::connect(ticker, &TodaySessionTickerCard::openSessionsRequested, &page, rebuild);
    QObject::connect(grave, &TodayGraveAssistantCard::dismissRequested, &page, rebuild);
    Instant now = cardsClockStart;
    ticker->setClock([&now] { return now; });
    grave->setClock([&now] { return now; });
    cardsLayOut(page, 760);
    const QList<QWidget*> widgetsBefore = page.findChildren<QWidget*>();

    QStringList countdowns;
    for (int second = 1; second <= 5; ++second) {
        // Set from the fixed start rather than added up, so each pass stands for exactly that many
        // seconds. At second 1 the grave has 15:00 less 2:05 less 0:01 left, which gives "12:54".
        now = cardsClockStart + std::chrono::seconds(second);
        ticker->tick();
        grave->tick();
        countdowns << grave->countdownLabel()->text();
    }
    EXPECT_EQ(rebuilds, 0);
    // The lists hold pointers, so they are equal only if the same widgets are still there in the
    // same order.
    EXPECT_EQ(page.findChildren<QWidget*>(), widgetsBefore);
    EXPECT_EQ(countdowns, QStringList({"12:54", "12:53", "12:52", "12:51", "12:50"}));
}

// Follows one grave from 12:55 to the moment it runs out. The same label pointer is read after
// each tick, so the card must change the text and colour of its existing label rather than make a
// new one.
TEST(TodayGraveAssistantCard, CountsDownThenShowsExpiredInWine) {
    TodayGraveAssistantCard card(cardsDeath(), 15);
    Instant now = cardsClockStart;
    card.setClock([&now] { return now; });
    cardsLayOut(card, 760);
    EXPECT_EQ(card.tickTimer()->interval(), 1000);
    const PlainLabel* countdown = card.countdownLabel();
    EXPECT_EQ(countdown->text(), "12:55");
    EXPECT_EQ(countdown->palette().color(QPalette::WindowText), OrvaneTheme::color(ColorToken::textParchment, true));
    now += 1s;
    card.tick();
    EXPECT_EQ(countdown->text(), "12:54");
    // Exactly 15 minutes after the death, when nothing is left. The boundary itself already counts
    // as expired, so "0:00" is not what the reader sees here.
    now = cardsClockStart + 12min + 55s;
    card.tick();
    EXPECT_EQ(countdown->text(), "Expired");
    EXPECT_EQ(countdown->palette().color(QPalette::WindowText), OrvaneTheme::color(ColorToken::accentWine, true));
    const QStringList texts = cardsVisibleTexts(card);
    EXPECT_TRUE(texts.contains("You died at Lumbridge"));
    EXPECT_TRUE(texts.contains("Cause not reported"));
    // The fee is far below the 1,234,567 gp lost: a fifth of that is 246,913, which rounds to the
    // 247K shown.
    EXPECT_TRUE(texts.contains("\u2248 247K gp reclaim fee (estimate)"));

    card.resize(300, card.heightForWidth(300));
    QApplication::processEvents();
    EXPECT_EQ(card.arrangements()->currentArrangement(), card.narrowArrangement());
    // Asked for again instead of read through the earlier pointer, so the check holds for
    // whichever label the card hands out after switching arrangement.
    EXPECT_EQ(card.countdownLabel()->text(), "Expired");
}

// Dink names an unknown place by its region, a headline too long for one line
// of a 300-px card; the narrow arrangement wraps it rather than holding the
// card (and the page) wider than the window.
TEST(TodayGraveAssistantCard, ALongPlaceWrapsInTheNarrowCardInsteadOfWideningIt) {
    DeathRecord death = cardsDeath();
    death.location = "Region 10546 (plane 0)";
    death.killer = "TzTok-Jad and four Yt-HurKot healers";
    TodayGraveAssistantCard card(death, 15);
    cardsLayOut(card, 300);
    EXPECT_EQ(card.arrangements()->currentArrangement(), card.narrowArrangement());
    // A layout does not shrink below its minimum size hint, so a larger value here would push the
    // page wider than the window.
    EXPECT_LE(card.minimumSizeHint().width(), 300);
    for (const char* name : {"today-grave-headline", "today-grave-cause"}) {
        const auto* label = card.narrowArrangement()->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        // Maps the label's right edge into card coordinates, because the label may sit in nested
        // widgets whose own coordinates start elsewhere.
        EXPECT_LE(label->mapTo(&card, QPoint(label->width(), 0)).x(), 300) << name;
        // A label shorter than its height for this width would cut off the last wrapped lines.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
    }
}

// Killer and location come from recorded data. The tags must appear literally, which needs both
// the unchanged text and Qt::PlainText, since QLabel's default format would detect and render the
// markup.
TEST(TodayGraveAssistantCard, CloseAsksForDismissAndRecordTextsStayPlain) {
    DeathRecord death = cardsDeath();
    death.killer = "<b>x</b>";
    death.location = "<i>Lumbridge</i>";
    TodayGraveAssistantCard card(death, 15);
    cardsLayOut(card, 760);
    const auto* cause = card.wideArrangement()->findChild<QLabel*>("today-grave-cause");
    EXPECT_EQ(cause->text(), "Killed by <b>x</b>");
    EXPECT_EQ(cause->textFormat(), Qt::PlainText);
    EXPECT_EQ(card.wideArrangement()->findChild<QLabel*>("today-grave-headline")->textFormat(), Qt::PlainText);

    QSignalSpy dismissed(&card, &TodayGraveAssistantCard::dismissRequested);
    card.wideArrangement()->findChild<TodayCardCloseButton*>()->click();
    EXPECT_EQ(dismissed.count(), 1);
}

// A week with loot and one death but no XP, kill count or personal best entries, so a test adds
// just the sections it wants to see.
WeekInReviewSummary cardsWeek() {
    WeekInReviewSummary summary;
    summary.weekStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5};
    summary.lootValueGP = 54'000;
    summary.deathCount = 1;
    summary.deathValueLostGP = 3'210'000;
    return summary;
}

// Empty sections are treated in two ways: kill counts and personal bests are not created at all,
// while XP stays as a disabled button with an explanation and goals stay with the value "0".
TEST(TodayWeekInReviewCard, SectionsWithoutEntriesAreLeftOut) {
    TodayWeekInReviewCard card(cardsWeek(), std::nullopt);
    cardsLayOut(card, 520);
    EXPECT_EQ(card.findChild<QWidget*>("today-week-kc"), nullptr);
    EXPECT_EQ(card.findChild<QWidget*>("today-week-pbs"), nullptr);
    const auto* skills = card.findChild<QAbstractButton*>("today-week-xp");
    EXPECT_FALSE(skills->isEnabled());
    const QStringList texts = cardsVisibleTexts(card);
    EXPECT_TRUE(texts.contains("No public XP gains since your last snapshot"));
    EXPECT_TRUE(texts.contains("Active goals"));
    EXPECT_EQ(card.findChild<QWidget*>("today-week-goals")->findChild<QLabel*>("today-week-value")->text(), "0");
    EXPECT_TRUE(texts.contains("54K gp \u00B7 1 death"));
    // filter() matches substrings, unlike contains(), so the 3,210,000 gp would be found inside a
    // longer label too.
    EXPECT_TRUE(texts.filter("3.2M").isEmpty());  // the value lost is for the share card only
}

TEST(TodayWeekInReviewCard, SectionsLeadToTheirPagesAndCloseDismissesAtOnce) {
    WeekInReviewSummary summary = cardsWeek();
    summary.xpBySkill = {{"Attack", 60, 61, 12'345}};
    summary.kcChanges = {{"Zulrah", std::nullopt, 5}};
    // One default-constructed entry is enough, because the row is only checked for its count, "1".
    summary.personalBests.resize(1);
    summary.activeGoalCount = 2;
    TodayWeekInReviewCard card(summary, std::string("Zezima"));
    cardsLayOut(card, 520);
    QSignalSpy profile(&card, &TodayWeekInReviewCard::openProfileRequested);
    QSignalSpy sessions(&card, &TodayWeekInReviewCard::openSessionsRequested);
    QSignalSpy dismissed(&card, &TodayWeekInReviewCard::dismissRequested);

    // XP and kill counts both lead to the profile, loot and personal bests both to the sessions.
    // That is why each spy ends at 2.
    for (const char* name : {"today-week-xp", "today-week-kc"}) {
        auto* section = card.findChild<QAbstractButton*>(name);
        ASSERT_NE(section, nullptr) << name;
        EXPECT_TRUE(section->isEnabled());
        section->click();
    }
    for (const char* name : {"today-week-loot", "today-week-pbs"}) {
        auto* row = card.findChild<QAbstractButton*>(name);
        ASSERT_NE(row, nullptr) << name;
        row->click();
    }
    EXPECT_EQ(profile.count(), 2);
    EXPECT_EQ(sessions.count(), 2);
    EXPECT_EQ(card.findChild<QWidget*>("today-week-pbs")->findChild<QLabel*>("today-week-value")->text(), "1");
    EXPECT_EQ(card.shareButton()->text(), "Share");
    card.findChild<TodayCardCloseButton*>()->click();
    EXPECT_EQ(dismissed.count(), 1);
}

// Two timers are active in each brief; only the ready and goal counts and the action text vary
// between tests.
ReentryBriefSummary cardsBrief(std::int64_t ready, std::int64_t goals, const std::string& action) {
    ReentryBriefSummary brief;
    brief.awaySince = cardsClockStart - 20 * 24h;
    brief.activeTimerCount = 2;
    brief.readyTimerCount = ready;
    brief.activeGoalCount = goals;
    brief.suggestedFirstAction = action;
    return brief;
}

// Gives the row titles in child order, so comparing with a full list checks the order of the rows
// and the absence of extra ones.
QStringList cardsRowTitles(const QWidget& card) {
    QStringList titles;
    for (const QLabel* label : card.findChildren<QLabel*>("today-reentry-row-title")) {
        titles << label->text();
    }
    return titles;
}

TEST(TodayReentryBriefCard, LastSessionRowOnlyWithASession) {
    ReentryBriefSummary brief = cardsBrief(0, 0, "Refresh your Hiscores snapshot to see what changed.");
    const TodayReentryBriefCard without(brief);
    EXPECT_EQ(cardsRowTitles(without), QStringList({"Timers", "Goals"}));
    // The optional has to hold a session before its startedAt can be set through the arrow.
    brief.lastSession = PlayerSession{};
    brief.lastSession->startedAt = brief.awaySince - 3h;
    const TodayReentryBriefCard with(brief);
    EXPECT_EQ(cardsRowTitles(with), QStringList({"Last session", "Timers", "Goals"}));
    EXPECT_TRUE(cardsVisibleTexts(with).contains("2 active, 0 ready"));
}

// The first case has a ready timer as well as active goals, and the action leads to the routines,
// so ready timers come before goals. With neither left, the profile is the destination.
TEST(TodayReentryBriefCard, ActionOpensThePageItsTextNames) {
    struct Case {
        std::int64_t ready;
        std::int64_t goals;
        const char* action;
        RootDestination destination;
    };
    const Case cases[] = {
        {1, 2, "Collect 1 timer that finished while you were away.", RootDestination::routines},
        {0, 2, "Check progress on your active goals.", RootDestination::goals},
        {0, 0, "Refresh your Hiscores snapshot to see what changed.", RootDestination::profile},
    };
    for (const Case& c : cases) {
        TodayReentryBriefCard card(cardsBrief(c.ready, c.goals, c.action));
        EXPECT_EQ(card.actionButton()->text(), c.action);
        QSignalSpy requested(&card, &TodayReentryBriefCard::destinationRequested);
        card.actionButton()->click();
        ASSERT_EQ(requested.count(), 1);
        EXPECT_EQ(requested.at(0).at(0).value<RootDestination>(), c.destination) << c.action;
    }
}

RootDestination cardsPressedEvidence(TodaySuggestionCard& card) {
    // Starts at a destination that no caller expects, so a click that emits nothing makes the
    // comparison fail. Card and lambda live in one thread, so the slot has run by the time click()
    // returns.
    RootDestination opened = RootDestination::today;
    QObject::connect(&card, &TodaySuggestionCard::destinationRequested, &card,
                     [&opened](RootDestination destination) { opened = destination; });
    card.evidenceButton()->click();
    return opened;
}

// A missing destination and an unknown name both fall back to tools; "codex" is a name the card
// can resolve.
TEST(TodaySuggestionCard, CoachEvidenceOpensTheNamedPageOrTools) {
    struct Case {
        std::optional<std::string> destination;
        RootDestination opened;
    };
    const Case cases[] = {
        {std::nullopt, RootDestination::tools}, {"codex", RootDestination::codex}, {"bogus", RootDestination::tools}};
    for (const Case& c : cases) {
        TodaySuggestionRule rule;
        rule.title = "<b>x</b>";
        rule.because = "Deaths rose";
        rule.evidenceDestination = c.destination;
        // Made without a parent, so the test owns the card and the unique_ptr deletes it at the
        // end of each pass.
        std::unique_ptr<TodaySuggestionCard> card(TodaySuggestionCard::coach(rule));
        EXPECT_EQ(cardsPressedEvidence(*card), c.opened) << c.destination.value_or("(none)");
        EXPECT_EQ(card->titleLabel()->text(), "<b>x</b>");
        EXPECT_EQ(card->titleLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(card->becauseLabel()->text(), "Because: Deaths rose");
        EXPECT_EQ(card->sourceBadge(), nullptr);
        EXPECT_TRUE(card->objectName().isEmpty());
    }
}

// Goes through practice() twice: first with a synced source and a parent page, which owns the card
// and lets it be found by object name, then with an inferred source and no parent, where the
// unique_ptr owns it.
TEST(TodaySuggestionCard, PracticeCardCarriesTheAssumptionOnlyWhenInferred) {
    QWidget page;
    WeaknessSuggestion suggestion;
    suggestion.title = "Tonight: 15 min Prayer priority drill";
    suggestion.because = "You took avoidable damage in 6 of your last 10 attempts";
    suggestion.source = FactSource::synced;
    suggestion.evidenceDestination = "sessions";
    TodaySuggestionCard::practice(suggestion, &page);
    auto* card = page.findChild<TodaySuggestionCard*>("today-weakness-suggestion");
    ASSERT_NE(card, nullptr);
    // Without an assumption the badge is the kit's own, with its own name as tip.
    EXPECT_EQ(card->sourceBadge()->toolTip(), SourceBadge(FactSource::synced).toolTip());
    EXPECT_FALSE(card->sourceBadge()->toolTip().startsWith("Inferred"));
    EXPECT_TRUE(card->sourceBadge()->accessibleDescription().isEmpty());
    EXPECT_EQ(cardsPressedEvidence(*card), RootDestination::sessions);

    suggestion.source = FactSource::inferred;
    suggestion.inferenceAssumption = "<b>gear</b> from the last snapshot";
    suggestion.evidenceDestination = "nowhere";
    std::unique_ptr<TodaySuggestionCard> inferred(TodaySuggestionCard::practice(suggestion));
    // The tip carries the "Inferred: " prefix, while the accessible description holds the bare
    // assumption.
    EXPECT_EQ(inferred->sourceBadge()->toolTip(), "Inferred: <b>gear</b> from the last snapshot");
    EXPECT_EQ(inferred->sourceBadge()->accessibleDescription(), "<b>gear</b> from the last snapshot");
    EXPECT_EQ(cardsPressedEvidence(*inferred), RootDestination::tools);
}

TEST(TodaySuggestionCard, LongPracticeReasonWrapsInsteadOfCutting) {
    WeaknessSuggestion suggestion;
    suggestion.title = "Tonight: 15 min Prayer priority drill";
    // Eight copies of a 41-character sentence give 328 characters, too long for one or two lines
    // in a card 460 px wide.
    suggestion.because = QString(QStringLiteral("Missed prayer switches cost you the run. ")).repeated(8).toStdString();
    std::unique_ptr<TodaySuggestionCard> card(TodaySuggestionCard::practice(suggestion));
    cardsLayOut(*card, 460);
    const QLabel* because = card->becauseLabel();
    EXPECT_TRUE(because->wordWrap());
    EXPECT_GE(because->height(), 3 * because->fontMetrics().height());
    EXPECT_LE(because->geometry().right(), card->width());
}

}  // namespace
}  // namespace orvane
