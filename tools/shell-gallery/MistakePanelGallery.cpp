/*
 * Draws five sheets of mistake and practice panels, each with several states of one panel side by
 * side under captions, in dark and light. The sample functions supply rows, clusters and
 * recommendations; renderMistakePanels pairs each state with a builder, and renderMistakeSheet
 * lays the results out in a grid and saves it. Panels get their data when they are built and are
 * not changed afterwards, so a new state means one more caption and builder.
 */
#include "MistakePanelGallery.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DatabaseDateCoding.h"
#include "kit/LocalizedFormatter.h"
#include "screens/mistakes/DeathAttemptSuggestionStack.h"
#include "screens/mistakes/DeathSignatureCard.h"
#include "screens/mistakes/PostDrillWeaknessPanel.h"
#include "screens/mistakes/PracticeNextPanel.h"
#include "screens/mistakes/WeaknessPanel.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// The scheme is looked up on the sheet itself, so the panels and the background behind them follow
// one applyScheme call.
class MistakeSheet : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

using MistakeBuild = std::function<QWidget*()>;

// Captions go in row 0 and panels in row 1, one column for each state. Builders run once per
// scheme and must return a new widget without a parent, because the layout hands it to a sheet
// that is destroyed at the end of the round.
void renderMistakeSheet(const QDir& out, const QString& name,
                        const std::vector<std::pair<QString, MistakeBuild>>& states, int width) {
    for (const bool dark : {true, false}) {
        MistakeSheet sheet;
        OrvaneTheme::applyScheme(&sheet, dark);
        auto* grid = new QGridLayout(&sheet);
        grid->setContentsMargins(20, 16, 20, 20);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(6);
        int column = 0;
        for (const auto& [caption, build] : states) {
            grid->addWidget(new PlainLabel(caption, TextStyle::caption, ColorToken::textSecondary), 0, column);
            // A column of its own, so the widget keeps its natural height for the width.
            auto* holder = new QWidget;
            auto* stack = new QVBoxLayout(holder);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->addWidget(build());
            stack->addStretch(1);
            // Fixes the width so that all states are seen under the same wrapping. Four states at
            // 320 make a sheet of 4 * 320 + 3 * 16 + 40 = 1368 pixels, as long as no caption needs
            // more than its column.
            holder->setFixedWidth(width);
            grid->addWidget(holder, 1, column);
            ++column;
        }
        // The width is settled first because wrapped text makes the height depend on it. If
        // nothing in the grid has such a dependency, the plain hint is used.
        const int sheetWidth = grid->sizeHint().width();
        sheet.resize(sheetWidth,
                     grid->hasHeightForWidth() ? grid->heightForWidth(sheetWidth) : grid->sizeHint().height());
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        QApplication::processEvents();
        const QString file = out.filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
        sheet.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
}

// Builds one ranked row and works out its rate from the two counts. The denominator must not be
// zero. An empty direction leaves the row without a trend, and an inferred grade adds the text
// that says what was assumed.
WeaknessRow sampleRow(std::string kind, std::string name, std::int64_t numerator, std::int64_t denominator,
                      std::optional<WeaknessTrendDirection> direction, MistakeSourceGrade grade,
                      std::vector<std::string> slugs) {
    WeaknessRow row;
    row.kindID = std::move(kind);
    row.kindName = std::move(name);
    row.numerator = numerator;
    row.denominator = denominator;
    // Both counts are converted before dividing, as whole-number division would turn 7 of 20 into
    // 0 instead of 0.35.
    row.rate = static_cast<double>(numerator) / static_cast<double>(denominator);
    row.primaryGrade = grade;
    if (grade == MistakeSourceGrade::inferred) {
        row.inferenceAssumption = "Timed from the hit splat, not the prayer click.";
    }
    if (direction) {
        // Just the direction differs between rows; the figures are the same for all, so they don't
        // have to agree with the rate or the direction.
        row.trend = WeaknessTrend{*direction, 0.2, 0.3, 0.1, 8, WeaknessWorld::realFight};
    }
    row.targetedDrillSlugs = std::move(slugs);
    return row;
}

// Shared by the weakness and the practice-next panels, so both show the same two kinds, whose
// counts (4 of 10 and 1 of 6) are still short of the number beside them.
std::vector<WeaknessInsufficientSample> sampleGathering() {
    return {{"panic-eat", "Panic eating", 4, 10, std::nullopt},
            {"brew-discipline", "Brew discipline", 1, 6, std::nullopt}};
}

// The rows cover the three trend directions and no trend, both grades, and one, two or no drills.
// They are written in falling order of rate, 0.35, 0.20, 0.11 and 0.08, and nothing here sorts
// them, so a new row has to be put in its place by hand. One name contains markup, to show how the
// panel draws it.
WeaknessProfile rankedProfile(bool withGathering) {
    WeaknessProfile profile;
    profile.ranked = {
        sampleRow("late-switch", "Late prayer switch", 7, 20, WeaknessTrendDirection::worsening,
                  MistakeSourceGrade::synced, {"jad-flick"}),
        sampleRow("wrong-priority", "Wrong prayer priority", 3, 15, WeaknessTrendDirection::improving,
                  MistakeSourceGrade::inferred, {"later-drill", "jad-flick"}),
        sampleRow("ate-through-switch", "<b>Ate</b> through a switch", 2, 18, WeaknessTrendDirection::flat,
                  MistakeSourceGrade::synced, {"jad-flick"}),
        sampleRow("transition-miss", "Transition miss", 1, 12, std::nullopt, MistakeSourceGrade::synced, {}),
    };
    if (withGathering) {
        profile.insufficientSample = sampleGathering();
    }
    return profile;
}

// Sets just the slug and the title. The slug is the same "jad-flick" that the sample rows and the
// set of available drills use.
DrillScenarioDefinition sampleScenario() {
    DrillScenarioDefinition scenario;
    scenario.slug = "jad-flick";
    scenario.title = "Jad prayer flicks";
    return scenario;
}

// Has one item for each kind of drill target: one to launch, one coming soon and one unavailable.
// The percentages are typed into the texts and must be kept in step with their counts: 7 of 20 is
// 35%, 3 of 15 is 20%, 2 of 8 is 25%.
PracticeNextRecommendations sampleRecommendations(bool withGathering) {
    PracticeNextRecommendations recommendations;
    recommendations.items = {
        {"late-switch", "Late prayer switch", "35% \u2014 7 of 20 switches \u00b7 worsening",
         MistakeSourceGrade::synced, std::nullopt, PracticeDrillTarget::launch(sampleScenario())},
        {"wrong-priority", "Wrong prayer priority", "20% \u2014 3 of 15 overlaps \u00b7 improving",
         MistakeSourceGrade::inferred, "Timed from the hit splat, not the prayer click.",
         PracticeDrillTarget::comingSoon("priority-drill")},
        {"died-with-supplies", "Died with supplies", "25% \u2014 2 of 8 deaths", MistakeSourceGrade::inferred,
         std::nullopt, PracticeDrillTarget::unavailable()},
    };
    if (withGathering) {
        recommendations.insufficient = sampleGathering();
    }
    return recommendations;
}

DeathSignatureCluster sampleCluster(bool spare) {
    return {4, 20, "waves 60\u201369", "magic hit", "protect from missiles up", spare};
}

// The column is returned without a parent and is adopted by the layout in renderMistakeSheet.
// logging holds the id of the suggestion being logged, and is empty when there is none.
QWidget* suggestionColumn(const std::vector<DeathAttemptSuggestion>& suggestions,
                          const std::optional<std::string>& logging, const LocalizedFormatter& formatter) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    DeathAttemptSuggestionStack::addChips(*layout, suggestions, logging, {}, formatter);
    return column;
}

}  // namespace

void renderMistakePanels(const QDir& out) {
    renderMistakeSheet(
        out, QStringLiteral("mistakes-death-signature"),
        {{QStringLiteral("Hidden (nothing drawn)"),
          [] { return new DeathSignatureCard(DeathSignatureReport::hidden()); }},
         {QStringLiteral("No pattern"), [] { return new DeathSignatureCard(DeathSignatureReport::noPattern(3)); }},
         {QStringLiteral("Pattern, supplies to spare"),
          [] { return new DeathSignatureCard(DeathSignatureReport::pattern(sampleCluster(true))); }},
         {QStringLiteral("Pattern, long headline"),
          [] {
              // Starts from the normal cluster and replaces one label with a long text, so the
              // picture shows how the headline copes with a width of 320.
              DeathSignatureCluster cluster = sampleCluster(false);
              cluster.styleLabel = "typeless burst from a healer standing behind a pillar";
              return new DeathSignatureCard(DeathSignatureReport::pattern(cluster));
          }}},
        320);

    // Fixed language and time zone, so the times in the picture don't depend on the machine. The
    // builders below capture the formatter and the suggestions by reference, which holds because
    // renderMistakeSheet calls them before it returns.
    const LocalizedFormatter formatter("en_US", "UTC");
    // The result is dereferenced without a check, so the text has to stay in a form that date()
    // can read.
    const Instant at = *DatabaseDateCoding::date("2025-01-05T15:04:00Z");
    // The second state below names "d2" as the one being logged, so that id must stay in this
    // list.
    const std::vector<DeathAttemptSuggestion> suggestions{{"d1", "inferno", "Inferno", 9043, at},
                                                          {"d2", "fight-caves", "TzHaar Fight Cave", 9551, at},
                                                          {"d3", "colosseum", "Fortis Colosseum", 7216, at}};
    renderMistakeSheet(
        out, QStringLiteral("mistakes-death-suggestions"),
        {{QStringLiteral("Three suggestions"), [&] { return suggestionColumn(suggestions, {}, formatter); }},
         {QStringLiteral("Logging the second"),
          [&] { return suggestionColumn(suggestions, std::string("d2"), formatter); }}},
        520);

    renderMistakeSheet(out, QStringLiteral("mistakes-practice-next"),
                       {{QStringLiteral("Nothing yet"),
                         [] { return new PracticeNextPanel(PracticeNextRecommendations::empty(), {}); }},
                        {QStringLiteral("Still gathering only"),
                         [] {
                             // Has kinds still gathering but no items, which differs from empty(),
                             // where there is nothing to show at all.
                             PracticeNextRecommendations gathering;
                             gathering.insufficient = sampleGathering();
                             return new PracticeNextPanel(gathering, {});
                         }},
                        {QStringLiteral("Ranked, launch / coming soon / unmapped"),
                         [] { return new PracticeNextPanel(sampleRecommendations(true), {}); }}},
                       380);

    renderMistakeSheet(out, QStringLiteral("mistakes-post-drill"),
                       {{QStringLiteral("Clean run, no action"),
                         [] {
                             return new PostDrillWeaknessPanel(
                                 {"Jad prayer flicks", {}, "Clean run \u2014 nothing to review this time."}, {});
                         }},
                        {QStringLiteral("Two kinds caught, with action"),
                         [] {
                             // The first line has a total and a trend, 3 of 14; the second has a
                             // count of 1 with neither, so both forms of a line are in one
                             // picture.
                             PostDrillReviewSummary summary{"Jad prayer flicks", {}, "2 kinds caught this drill."};
                             summary.lines = {{"late-switch", "Late prayer switch", 3, 14,
                                               WeaknessTrendDirection::worsening, "3 of 14 switches were late."},
                                              {"melee-range", "Stood in melee range", 1, std::nullopt, std::nullopt,
                                               "You stood in melee range once."}};
                             // The callback does nothing, but it isn't empty, unlike the one given
                             // to the clean run, and that is the difference between the states
                             // with and without an action.
                             return new PostDrillWeaknessPanel(summary, [] {});
                         }}},
                       360);

    // Holds one drill. The "Wrong prayer priority" row lists "later-drill" before "jad-flick", so
    // its first choice is not available while its second is. The builder takes its own copy of the
    // set.
    const std::set<std::string> available{"jad-flick"};
    renderMistakeSheet(
        out, QStringLiteral("mistakes-weakness"),
        {{QStringLiteral("Empty (nothing drawn)"), [] { return new WeaknessPanel(WeaknessProfile::empty(), {}, {}); }},
         {QStringLiteral("Still gathering only"),
          [] {
              // Leaves the ranked list empty, so the panel has just the kinds that are still
              // gathering.
              WeaknessProfile profile;
              profile.insufficientSample = sampleGathering();
              return new WeaknessPanel(profile, {}, {});
          }},
         {QStringLiteral("Ranked, trends, gathering"),
          [available] { return new WeaknessPanel(rankedProfile(true), available, {}); }}},
        440);
}

}  // namespace orvane
