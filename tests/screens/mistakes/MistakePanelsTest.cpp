/*
 * Checks the widgets that present a player's mistakes: ranked weaknesses, practice suggestions,
 * the review after a drill, the pattern behind recent deaths and the prompts to log a death as an
 * attempt. Small builders make the input values, a widget is built from them and placed in a Host
 * that lays it out, and the test then looks up children by object name or text. Actions are
 * observed through callbacks that append to local vectors or raise a counter. The Host owns the
 * widget under test, so pointers into it hold only until the Host leaves its scope.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

#include "foundation/DatabaseDateCoding.h"
#include "kit/LocalizedFormatter.h"
#include "screens/mistakes/DeathAttemptSuggestionChip.h"
#include "screens/mistakes/DeathAttemptSuggestionStack.h"
#include "screens/mistakes/DeathSignatureCard.h"
#include "screens/mistakes/PostDrillWeaknessPanel.h"
#include "screens/mistakes/PracticeNextPanel.h"
#include "screens/mistakes/TrendArrow.h"
#include "screens/mistakes/WeaknessPanel.h"
#include "screens/mistakes/WeaknessRowView.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneTheme.h"
#include "ui/SourceBadge.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace mistake_panels_test {

// Hosts the widget in a column the way a screen does and lays it out.
class Host : public QWidget {
public:
    // Adding the content to the layout makes this widget its parent, so a panel created with new
    // is deleted along with the Host. The stretch below it takes up the spare height; without it
    // the content would be pulled towards the full 900 pixels and the position and height checks
    // would mean little.
    explicit Host(QWidget* content, int width = 460) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(content);
        layout->addStretch(1);
        OrvaneTheme::applyScheme(this, true);
        resize(width, 900);
        // This must be set before show(). The widget then counts as shown and is laid out, but no
        // window appears on the desktop.
        setAttribute(Qt::WA_DontShowOnScreen);
        show();
        // Lets pending layout work run, so that tests may read positions and sizes as soon as the
        // constructor returns.
        QApplication::processEvents();
    }
};

// Collects label texts in the order findChildren yields them, which the tests that compare whole
// lists rely on. Visibility is judged relative to the given widget, so a hidden ancestor above it
// does not matter. Labels in the icon font are left out because their text selects a glyph and is
// not wording for the reader.
QStringList visibleTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&widget) && label->font().family() != QStringLiteral("Material Icons")) {
            texts << label->text();
        }
    }
    return texts;
}

// Matches the whole text exactly and takes the first hit, hidden labels included. A null result
// means that no label matches, so tests check the pointer before they use it.
QLabel* labelWithText(const QWidget& widget, const QString& text) {
    for (QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// Searches descendants at any depth but not the widget itself. Passing one item's block instead of
// the whole panel limits the search to that item, which matters where items reuse the same object
// names.
template <typename T>
T* named(const QWidget& widget, const QString& name) {
    return widget.findChild<T*>(name);
}

// The defaults agree with each other: 3 of 12 is a rate of 0.25. Tests override only the fields
// they are about, and the kind ends up in the object names they look for.
WeaknessRow weaknessRow(std::string kind, std::vector<std::string> slugs = {"late-switch-drill"}) {
    WeaknessRow row;
    row.kindID = kind;
    row.kindName = "Kind " + kind;
    row.rate = 0.25;
    row.numerator = 3;
    row.denominator = 12;
    row.targetedDrillSlugs = std::move(slugs);
    return row;
}

// Describes a mechanic with 3 samples out of the 10 it needs, which the panels render as "(3 of 10
// prayer switches needed)".
WeaknessInsufficientSample gathering(std::string kind) { return {kind, "Gathering " + kind, 3, 10, std::nullopt}; }

DrillScenarioDefinition scenario(std::string slug, std::string title) {
    DrillScenarioDefinition definition;
    definition.slug = std::move(slug);
    definition.title = std::move(title);
    return definition;
}

// The evidence text is the same for each item, so tests tell items apart by kind, target, grade
// and assumption.
PracticeRecommendation recommendation(std::string kind, PracticeDrillTarget target,
                                      MistakeSourceGrade grade = MistakeSourceGrade::synced,
                                      std::optional<std::string> assumption = std::nullopt) {
    return {kind, "Kind " + kind, "25% \u2014 3 of 12 switches", grade, std::move(assumption), std::move(target)};
}

// The date parser returns an optional, and it is dereferenced unchecked because the literal is a
// valid timestamp.
Instant deathTime() { return *DatabaseDateCoding::date("2025-01-05T15:04:00Z"); }

DeathAttemptSuggestion deathSuggestion(std::string id) { return {id, "inferno", "Inferno", 9043, deathTime()}; }

TEST(WeaknessPanel, AnEmptyProfileDrawsNothingAtAll) {
    auto* panel = new WeaknessPanel(WeaknessProfile::empty(), {}, {});
    Host host(panel);
    EXPECT_TRUE(panel->findChildren<QWidget*>().isEmpty());
    // The Host has been shown by now, so a panel that merely lacked content would still be
    // visible; it has to hide itself.
    EXPECT_FALSE(panel->isVisible());
}

// Goes through three profiles: only gathering, only ranked, and both. The heading of the gathering
// list is longer when it stands alone, and the divider appears only when there are two lists to
// separate.
TEST(WeaknessPanel, HeaderDividerAndGatheringListFollowWhatTheProfileHolds) {
    WeaknessProfile gatheringOnly;
    gatheringOnly.insufficientSample = {gathering("late-switch")};
    {
        auto* panel = new WeaknessPanel(gatheringOnly, {}, {});
        Host host(panel);
        const QStringList texts = visibleTexts(*panel);
        EXPECT_TRUE(texts.contains(QStringLiteral("Still gathering samples")));
        EXPECT_TRUE(texts.contains(QStringLiteral(
            "No mechanic has enough measured chances to rate honestly yet. Keep logging attempts \u2014 a weakness "
            "appears once its sample gate is met.")));
        EXPECT_TRUE(panel->findChildren<TodayDivider*>().isEmpty());
        EXPECT_TRUE(panel->findChildren<WeaknessRowView*>().isEmpty());
        auto* line = named<QLabel>(*panel, QStringLiteral("weakness-insufficient-late-switch"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), QStringLiteral("Gathering late-switch \u00b7 (3 of 10 prayer switches needed)"));
    }

    WeaknessProfile rankedOnly;
    rankedOnly.ranked = {weaknessRow("late-switch"), weaknessRow("wrong-priority")};
    {
        auto* panel = new WeaknessPanel(rankedOnly, {}, {});
        Host host(panel);
        const QStringList texts = visibleTexts(*panel);
        EXPECT_TRUE(texts.contains(QStringLiteral("Ranked from your recent attempts and drills")));
        // The list lookup compares whole strings, so this rules out the short heading; the longer
        // "Still gathering samples" would not be caught here.
        EXPECT_FALSE(texts.contains(QStringLiteral("Still gathering")));
        EXPECT_TRUE(panel->findChildren<TodayDivider*>().isEmpty());
        EXPECT_EQ(panel->findChildren<WeaknessRowView*>().size(), 2);
    }

    // Starts from a copy of the ranked profile, so the two ranked rows are followed by two
    // gathering lines.
    WeaknessProfile both = rankedOnly;
    both.insufficientSample = {gathering("panic-eat"), gathering("brew")};
    {
        auto* panel = new WeaknessPanel(both, {}, {});
        Host host(panel);
        const auto dividers = panel->findChildren<TodayDivider*>();
        ASSERT_EQ(dividers.size(), 1);
        const QLabel* gatheringTitle = labelWithText(*panel, QStringLiteral("Still gathering"));
        ASSERT_NE(gatheringTitle, nullptr);
        const auto rows = panel->findChildren<WeaknessRowView*>();
        // Here y() is relative to the parent, so these comparisons are meaningful only while the
        // rows, the divider and the title share one parent. The divider has to lie below the last
        // row and above the title.
        EXPECT_GT(dividers.front()->y(), rows.back()->y());
        EXPECT_LT(dividers.front()->y(), gatheringTitle->y());
        EXPECT_NE(named<QLabel>(*panel, QStringLiteral("weakness-insufficient-brew")), nullptr);
    }
}

// Only the first slug decides. With "shipped" available, {"shipped", "later"} enables the button,
// while {"later", "shipped"} leaves it disabled although its second drill could be opened. An
// empty list is treated like a drill that is not available.
TEST(WeaknessPanel, PracticeLooksOnlyAtTheFirstTargetedDrill) {
    const std::set<std::string> available{"shipped"};
    const struct {
        std::vector<std::string> slugs;
        bool enabled;
        const char* help;
    } cases[] = {
        {{"shipped"}, true, "Practice Kind k in the drill arena."},
        {{"shipped", "later"}, true, "Practice Kind k in the drill arena."},
        {{"later", "shipped"}, false, "A targeted drill for this mechanic is coming in a later stage."},
        {{}, false, "A targeted drill for this mechanic is coming in a later stage."},
    };
    for (const auto& c : cases) {
        WeaknessProfile profile;
        profile.ranked = {weaknessRow("k", c.slugs)};
        std::vector<std::string> opened;
        auto* panel = new WeaknessPanel(profile, available, [&](const std::string& slug) { opened.push_back(slug); });
        Host host(panel);
        auto* practice = named<OrvaneButton>(*panel, QStringLiteral("weakness-practice-k"));
        ASSERT_NE(practice, nullptr);
        EXPECT_EQ(practice->isEnabled(), c.enabled) << c.help;
        EXPECT_EQ(practice->toolTip(), QString::fromUtf8(c.help));
        // Qt ignores click() on a disabled button, so the same call serves all cases: the callback
        // gets "shipped" when the button is enabled and is not run otherwise.
        practice->click();
        EXPECT_EQ(opened, c.enabled ? std::vector<std::string>{"shipped"} : std::vector<std::string>{}) << c.help;
    }
}

TEST(WeaknessPanel, TrendArrowsNameTheirDirection) {
    WeaknessProfile profile;
    WeaknessRow steady = weaknessRow("none");
    WeaknessRow worse = weaknessRow("worse");
    // The third number is the second minus the first. A rate going from 0.1 to 0.3 is a rise of
    // 0.2 and counts as worsening, since a higher rate means more mistakes; the row below falls
    // from 0.3 to 0.1 and counts as improving.
    worse.trend = WeaknessTrend{WeaknessTrendDirection::worsening, 0.1, 0.3, 0.2, 6, WeaknessWorld::realFight};
    WeaknessRow better = weaknessRow("better");
    better.trend = WeaknessTrend{WeaknessTrendDirection::improving, 0.3, 0.1, -0.2, 6, WeaknessWorld::drill};
    profile.ranked = {steady, worse, better};
    auto* panel = new WeaknessPanel(profile, {}, {});
    Host host(panel);

    // Searches inside a single row, so an arrow placed in the wrong row cannot satisfy the check
    // for another.
    const auto arrowsOf = [&](const char* kind) {
        return named<WeaknessRowView>(*panel, QStringLiteral("weakness-row-") + QString::fromUtf8(kind))
            ->findChildren<TrendArrow*>();
    };
    // The steady row was given no trend, and it must show no arrow at all instead of a neutral
    // one.
    EXPECT_TRUE(arrowsOf("none").isEmpty());
    ASSERT_EQ(arrowsOf("worse").size(), 1);
    EXPECT_EQ(arrowsOf("worse").front()->accessibleName(), QStringLiteral("Trend: worsening"));
    EXPECT_EQ(arrowsOf("worse").front()->toolTip(), QStringLiteral("Trend: worsening"));
    ASSERT_EQ(arrowsOf("better").size(), 1);
    EXPECT_EQ(arrowsOf("better").front()->accessibleName(), QStringLiteral("Trend: improving"));
    EXPECT_NE(named<QLabel>(*panel, QStringLiteral("weakness-evidence-worse")), nullptr);
}

// Names and assumptions can hold characters that look like markup. They must reach the reader as
// typed, so the test feeds tags and an ampersand through the name, the tool tip and the accessible
// description.
TEST(WeaknessPanel, OutsideTextStaysLiteralInTheRowAndItsToolTip) {
    WeaknessRow row = weaknessRow("k");
    row.kindName = "<b>x</b>";
    row.primaryGrade = MistakeSourceGrade::inferred;
    row.inferenceAssumption = "<b>x</b> & <i>y</i>";
    WeaknessProfile profile;
    profile.ranked = {row};
    auto* panel = new WeaknessPanel(profile, {}, {});
    Host host(panel);

    auto* name = named<QLabel>(*panel, QStringLiteral("weakness-name-k"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QStringLiteral("<b>x</b>"));
    // QLabel guesses the format by default and would render these tags as bold text, so the format
    // has to be set explicitly.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    auto* badge = named<SourceBadge>(*panel, QStringLiteral("weakness-source-k"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->toolTip(), QStringLiteral("Inferred: <b>x</b> & <i>y</i>"));
    // The description carries the assumption alone, without the "Inferred: " prefix that the tool
    // tip has.
    EXPECT_EQ(badge->accessibleDescription(), QStringLiteral("<b>x</b> & <i>y</i>"));
    // Checks the whole panel and not just the name, so a label added later with the default format
    // fails here.
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
}

// Builds a panel for each of three states. With nothing known there is an empty state and no
// content widget; with only gathering items there is a message above the list; with ranked items
// there are numbered blocks.
TEST(PracticeNextPanel, EmptyGatheringAndRankedStates) {
    {
        auto* panel = new PracticeNextPanel(PracticeNextRecommendations::empty(), {});
        Host host(panel);
        EXPECT_EQ(panel->objectName(), QStringLiteral("tools.practice.practiceNext"));
        const QStringList texts = visibleTexts(*panel);
        EXPECT_TRUE(texts.contains(QStringLiteral("Practice next")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Nothing to practice yet")));
        EXPECT_NE(panel->findChild<OrvaneEmptyState*>(), nullptr);
        EXPECT_EQ(named<QWidget>(*panel, QStringLiteral("practice-next-content")), nullptr);
    }
    {
        PracticeNextRecommendations gatheringOnly;
        gatheringOnly.insufficient = {gathering("late-switch")};
        auto* panel = new PracticeNextPanel(gatheringOnly, {});
        Host host(panel);
        EXPECT_EQ(panel->findChild<OrvaneEmptyState*>(), nullptr);
        const QLabel* none =
            labelWithText(*panel, QStringLiteral("No weakness has cleared its sample gate yet \u2014 keep playing."));
        const QLabel* line =
            labelWithText(*panel, QStringLiteral("Gathering late-switch \u00b7 (3 of 10 prayer switches needed)"));
        ASSERT_NE(none, nullptr);
        ASSERT_NE(line, nullptr);
        // The two labels may sit in different containers, so both positions are mapped to the
        // panel before they are compared.
        EXPECT_LT(none->mapTo(panel, QPoint()).y(), line->mapTo(panel, QPoint()).y());
        EXPECT_NE(labelWithText(*panel, QStringLiteral("Still gathering samples")), nullptr);
    }
    {
        PracticeNextRecommendations three;
        three.items = {recommendation("a", PracticeDrillTarget::unavailable()),
                       recommendation("b", PracticeDrillTarget::unavailable()),
                       recommendation("c", PracticeDrillTarget::unavailable())};
        auto* panel = new PracticeNextPanel(three, {});
        Host host(panel);
        QStringList ranks;
        // The rank labels share one object name, so they are fetched as a list, and their order in
        // that list has to match the ranking.
        for (const QLabel* rank : panel->findChildren<QLabel*>(QStringLiteral("practice-next-rank"))) {
            ranks << rank->text();
        }
        EXPECT_EQ(ranks, (QStringList{"#1", "#2", "#3"}));
        const auto dividers = panel->findChildren<TodayDivider*>();
        // Dividers go between items, so three items give two of them and none follows the last.
        ASSERT_EQ(dividers.size(), 2);
        const QWidget* first = named<QWidget>(*panel, QStringLiteral("practice-next-a"));
        EXPECT_GT(dividers.front()->y(), first->y());
    }
}

// The line needs both an inferred grade and a text. A synced item with an assumption stays silent,
// and so does an inferred item without one.
TEST(PracticeNextPanel, AssumptionsShowOnlyForInferredItems) {
    const struct {
        MistakeSourceGrade grade;
        std::optional<std::string> assumption;
        bool shown;
    } cases[] = {
        {MistakeSourceGrade::synced, "Read from XP drops", false},
        {MistakeSourceGrade::inferred, std::nullopt, false},
        {MistakeSourceGrade::inferred, "<b>Read</b> from XP drops", true},
    };
    for (const auto& c : cases) {
        PracticeNextRecommendations recommendations;
        recommendations.items = {recommendation("a", PracticeDrillTarget::unavailable(), c.grade, c.assumption)};
        auto* panel = new PracticeNextPanel(recommendations, {});
        Host host(panel);
        // A null pointer is an expected result here: it is how the first two cases pass, so the
        // inner checks run only for a line that exists.
        const auto* line = named<QLabel>(*panel, QStringLiteral("practice-next-assumption"));
        EXPECT_EQ(line != nullptr, c.shown) << c.assumption.value_or("none");
        if (line != nullptr) {
            EXPECT_EQ(line->text(), QString::fromStdString(*c.assumption));
            EXPECT_EQ(line->textFormat(), Qt::PlainText);
            EXPECT_TRUE(line->font().italic());
        }
    }
}

// The three kinds of target give three different blocks: a launch button, a disabled button with
// an explanation, and plain text without any button.
TEST(PracticeNextPanel, DrillControlsFollowTheTarget) {
    PracticeNextRecommendations recommendations;
    recommendations.items = {recommendation("a", PracticeDrillTarget::launch(scenario("jad-flick", "Jad flicks"))),
                             recommendation("b", PracticeDrillTarget::comingSoon("later-drill")),
                             recommendation("c", PracticeDrillTarget::unavailable())};
    // Declared before the Host, so it outlives the panel whose callback refers to it.
    std::vector<std::string> launched;
    auto* panel = new PracticeNextPanel(
        recommendations, [&](const DrillScenarioDefinition& definition) { launched.push_back(definition.slug); });
    Host host(panel);

    const QWidget* launchBlock = named<QWidget>(*panel, QStringLiteral("practice-next-a"));
    // The lookup starts at the block of item a, so a launch button shown under another item would
    // not be found.
    auto* launch = named<OrvaneButton>(*launchBlock, QStringLiteral("practice-next-launch"));
    ASSERT_NE(launch, nullptr);
    EXPECT_EQ(launch->text(), QStringLiteral("Practice: Jad flicks"));
    EXPECT_EQ(launch->accessibleName(), QStringLiteral("Practice Kind a with Jad flicks"));
    launch->click();
    EXPECT_EQ(launched, std::vector<std::string>{"jad-flick"});

    const QWidget* comingBlock = named<QWidget>(*panel, QStringLiteral("practice-next-b"));
    auto* coming = named<OrvaneButton>(*comingBlock, QStringLiteral("practice-next-coming-soon"));
    ASSERT_NE(coming, nullptr);
    EXPECT_FALSE(coming->isEnabled());
    EXPECT_EQ(coming->text(), QStringLiteral("Coming with micro-drills"));
    EXPECT_EQ(coming->toolTip(), QStringLiteral("A targeted drill for this mechanic is coming in a later stage."));
    coming->setEnabled(true);  // even when forced on, nothing is wired to it
    coming->click();
    // The one entry is from the launch button above, so the forced click added nothing.
    EXPECT_EQ(launched.size(), 1U);

    const QWidget* noneBlock = named<QWidget>(*panel, QStringLiteral("practice-next-c"));
    // Searching for the base class QAbstractButton rules out buttons of other types too, not just
    // OrvaneButton.
    EXPECT_TRUE(noneBlock->findChildren<QAbstractButton*>().isEmpty());
    EXPECT_TRUE(visibleTexts(*noneBlock).contains(QStringLiteral("No drill mapped yet.")));
}

TEST(PostDrillWeaknessPanel, ShowsTheReviewAndTheOptionalAction) {
    PostDrillReviewSummary clean{"Jad flicks", {}, "Clean run \u2014 no mistakes caught."};
    {
        // An empty callback means that there is nowhere to go, so the panel must leave the action
        // button out.
        auto* panel = new PostDrillWeaknessPanel(clean, {});
        Host host(panel);
        EXPECT_EQ(panel->objectName(), QStringLiteral("tools.practice.postDrillReview"));
        // Compares the complete list, so an extra label, a missing one or a changed order fails.
        EXPECT_EQ(visibleTexts(*panel),
                  (QStringList{"What this session worked on", "Clean run \u2014 no mistakes caught."}));
        EXPECT_TRUE(panel->findChildren<QAbstractButton*>().isEmpty());
    }
    // Copies the clean summary and replaces the headline and the lines. A caught mistake adds two
    // texts, its name and its evidence sentence, after the headline.
    PostDrillReviewSummary caught = clean;
    caught.headline = "2 mistakes caught.";
    caught.lines = {{"late-switch", "Late switch", 2, 10, std::nullopt, "2 of 10 switches were late."}};
    int reviews = 0;
    auto* panel = new PostDrillWeaknessPanel(caught, [&] { ++reviews; });
    Host host(panel);
    EXPECT_EQ(visibleTexts(*panel), (QStringList{"What this session worked on", "2 mistakes caught.", "Late switch",
                                                 "2 of 10 switches were late."}));
    const auto buttons = panel->findChildren<OrvaneButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("Review your weaknesses"));
    buttons.front()->click();
    EXPECT_EQ(reviews, 1);
}

// Covers the three report kinds. A hidden report leaves the card invisible and without children,
// while the other two show the count of recent deaths and a sentence about them.
TEST(DeathSignatureCard, ShowsNothingNoPatternOrThePattern) {
    {
        auto* card = new DeathSignatureCard(DeathSignatureReport::hidden());
        Host host(card);
        EXPECT_FALSE(card->isVisible());
        EXPECT_TRUE(card->findChildren<QWidget*>().isEmpty());
    }
    {
        auto* card = new DeathSignatureCard(DeathSignatureReport::noPattern(3));
        Host host(card);
        EXPECT_NE(named<QWidget>(*card, QStringLiteral("death-signature-card")), nullptr);
        const QStringList texts = visibleTexts(*card);
        EXPECT_TRUE(texts.contains(QStringLiteral("Death signature")));
        EXPECT_TRUE(texts.contains(QStringLiteral("3 recent deaths")));
        EXPECT_TRUE(texts.contains(
            QStringLiteral("Your recent deaths don't share one pattern yet \u2014 each died a different way.")));
        EXPECT_NE(card->findChild<SourceBadge*>(), nullptr);
    }
    // The note on supplies has to appear whichever way the cluster's last flag is set, because in
    // both cases the supply state is inferred from usage.
    for (const bool spare : {false, true}) {
        const DeathSignatureCluster cluster{2, 20, "waves 60\u201369", "magic hit", "no overhead", spare};
        auto* card = new DeathSignatureCard(DeathSignatureReport::pattern(cluster));
        Host host(card);
        const QStringList texts = visibleTexts(*card);
        EXPECT_TRUE(texts.contains(QStringLiteral("2 of 20 recent deaths")));
        // The expected headline is taken from the cluster itself, so this checks that the card
        // shows it and leaves its exact wording open.
        EXPECT_TRUE(texts.contains(QString::fromStdString(cluster.headline())));
        EXPECT_TRUE(texts.contains(
            QStringLiteral("Supply state is inferred from usage \u2014 the pack count left at death isn't recorded.")));
    }
}

// Puts a headline that is too long for one line into a column of 320 pixels. The text must wrap;
// it may neither widen the panel nor run past its edge.
TEST(DeathSignatureCard, ALongHeadlineWrapsInsideThePanel) {
    const DeathSignatureCluster cluster{4,
                                        9,
                                        "waves 60\u201369",
                                        "magic hit with a very long and winding description",
                                        "no overhead whatsoever at the moment of death",
                                        true};
    auto* card = new DeathSignatureCard(DeathSignatureReport::pattern(cluster));
    Host host(card, 320);
    const QWidget* panel = named<QWidget>(*card, QStringLiteral("death-signature-card"));
    const QLabel* headline = named<QLabel>(*card, QStringLiteral("death-signature-headline"));
    ASSERT_NE(headline, nullptr);
    EXPECT_LE(panel->width(), 320);
    // Maps the headline's right edge into panel coordinates, since its own x would ignore the
    // margins of the containers in between.
    EXPECT_LE(headline->mapTo(panel, QPoint(headline->width(), 0)).x(), panel->width());
    // A height of at least two line spacings shows that the label really wrapped; one that was
    // only cut off at the edge would pass the width checks above.
    EXPECT_GE(headline->height(), 2 * headline->fontMetrics().lineSpacing());
}

TEST(DeathAttemptSuggestionChip, ShowsThePromptAndWhenAndWhereTheDeathWas) {
    // A fixed locale and time zone keep the expected text the same on any machine.
    const LocalizedFormatter formatter("en_US", "UTC");
    auto* chip = new DeathAttemptSuggestionChip(deathSuggestion("d1"), false, {}, formatter);
    Host host(chip);
    EXPECT_EQ(chip->objectName(), QStringLiteral("death-attempt-suggestion-d1"));
    EXPECT_EQ(named<QLabel>(*chip, QStringLiteral("death-attempt-suggestion-prompt"))->text(),
              QStringLiteral("Log this as an Inferno attempt?"));
    const QString detail = named<QLabel>(*chip, QStringLiteral("death-attempt-suggestion-detail"))->text();
    EXPECT_TRUE(detail.startsWith(QStringLiteral("Jan 5, 2025"))) << detail.toStdString();
    // The death was at 15:04 UTC, which this locale writes on a 12-hour clock. Only the digits are
    // matched, so the kind of space before the day period does not matter.
    EXPECT_TRUE(detail.contains(QStringLiteral("3:04"))) << detail.toStdString();
    EXPECT_TRUE(detail.endsWith(QStringLiteral(" \u00b7 region 9043"))) << detail.toStdString();
    EXPECT_NE(chip->findChild<SourceBadge*>(), nullptr);
}

// The stack is told that d2 is being logged. Only that chip shows the waiting text and is
// disabled, while d1 and d3 stay ready for use.
TEST(DeathAttemptSuggestionChip, OnlyTheLoggingChipOfAStackWaits) {
    const LocalizedFormatter formatter("en_US", "UTC");
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    std::vector<std::string> logged;
    const auto chips = DeathAttemptSuggestionStack::addChips(
        *layout, {deathSuggestion("d1"), deathSuggestion("d2"), deathSuggestion("d3")}, std::string("d2"),
        [&](const DeathAttemptSuggestion& suggestion) { logged.push_back(suggestion.deathEventID); }, formatter);
    Host host(column);
    ASSERT_EQ(chips.size(), 3U);
    // The chips were added to the caller's own layout, with no spacer or other item beside them.
    EXPECT_EQ(layout->count(), 3);

    const auto button = [&](const char* id) {
        return named<OrvaneButton>(*column, QStringLiteral("death-attempt-suggestion-log-") + QString::fromUtf8(id));
    };
    EXPECT_EQ(button("d2")->text(), QStringLiteral("Logging\u2026"));
    EXPECT_FALSE(button("d2")->isEnabled());
    for (const char* other : {"d1", "d3"}) {
        EXPECT_EQ(button(other)->text(), QStringLiteral("Log attempt"));
        EXPECT_TRUE(button(other)->isEnabled());
    }
    // The click on d2 has no effect because its button is disabled, so the record holds d3 alone.
    button("d2")->click();
    button("d3")->click();
    EXPECT_EQ(logged, std::vector<std::string>{"d3"});
}

}  // namespace mistake_panels_test
}  // namespace orvane
