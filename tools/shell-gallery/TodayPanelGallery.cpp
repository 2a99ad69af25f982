/*
 * Draws the Today panels over made-up data and saves them as PNG sheets. renderTodayPanels hands
 * renderSheet a list of captioned builder functions for each sheet, and renderSheet calls the
 * builders once per color scheme, lays the results out in a row and grabs the sheet. Builders are
 * passed instead of finished widgets because a sheet owns its panels and destroys them at the end
 * of its pass, so the second scheme needs new ones. A QApplication must exist before any of this
 * runs, since it creates widgets and pumps events.
 */
#include "TodayPanelGallery.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "foundation/DatabaseDateCoding.h"
#include "screens/today/TodayDuePanel.h"
#include "screens/today/TodayGoalsPanel.h"
#include "screens/today/TodayResetsPanel.h"
#include "screens/today/TodaySignalsPanel.h"
#include "screens/today/TodayTimersPanel.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// Paints the material background behind the captions and panels, so that the grabbed picture
// includes it.
class Sheet : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The scheme is looked up from this widget at paint time, so the one applied to the sheet
        // in renderSheet decides the background as well.
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// Four rows with different step counts. The last field is true just for the row whose text reads 4
// / 4 steps.
std::vector<TodayRoutinePreview> routines() {
    return {{"herb", "Herb run", "2 / 9 steps", TodaySoftIconKind::routineHerbRun, false},
            {"bird", "Bird house run", "4 / 4 steps", TodaySoftIconKind::routineBirdhouseRun, true},
            {"contract", "Farming contract", "0 / 3 steps", TodaySoftIconKind::routineFarmingContract, false},
            {"dailies", "Dailies", "1 / 5 steps", TodaySoftIconKind::routineDailies, false}};
}

// Builds a routine with the given number of steps, the first two of them done: unfolded(2) gives a
// finished routine, unfolded(5) one with three steps still open.
PlayerRoutine unfolded(std::size_t stepCount) {
    PlayerRoutine routine;
    routine.id = "herb";
    routine.title = "Herb run";
    const char* titles[] = {"Bank and take seeds and compost", "Teleport to Falador", "Harvest and replant",
                            "Catherby patch", "Ardougne patch"};
    for (std::size_t index = 0; index < stepCount; ++index) {
        RoutineStep step;
        step.id = std::to_string(index);
        // The index wraps at the five titles, so a larger stepCount repeats titles and does not
        // read past the array.
        step.title = titles[index % 5];
        step.isDone = index < 2;
        routine.steps.push_back(step);
    }
    return routine;
}

std::vector<TodayTimerPreview> timers() {
    return {{"ranarr", "Ranarr weed", "Falador patch", "Ready", TodaySoftIconKind::skillFarming, true},
            {"magic", "Magic tree", "Lumbridge", "5h 12m", TodaySoftIconKind::skillFarming, false},
            {"birds", "Bird houses", "Fossil Island", "38m", TodaySoftIconKind::routineBirdhouseRun, false}};
}

// Returns the first count goals of the fixed list. The count must not exceed 3, because the end
// iterator is computed without a check.
std::vector<TodayGoalPreview> goals(std::size_t count) {
    // The first goal has a fraction of 1.3, which shows how the panel draws progress beyond full,
    // and the second has a title long enough to be cut.
    const std::vector<TodayGoalPreview> all{{"herb", "Herblore 80", "1,986,068 / 1,986,068 XP", 1.3,
                                             TodaySoftIconKind::skillHerblore, OrvaneProgressTone::positive},
                                            {"farm", "Farming 99 with a title long enough to cut", "8.2M / 13M XP",
                                             0.63, TodaySoftIconKind::skillFarming, OrvaneProgressTone::primary},
                                            {"quest", "Quest cape", "140 / 158 quests", 0.08,
                                             TodaySoftIconKind::navigationGoals, OrvaneProgressTone::warning}};
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The last title contains HTML tags, so the picture reveals whether the panel shows them as plain
// characters or applies them as markup.
std::vector<TodaySignalPreview> signals() {
    return {{"loot", "Loot: Dragon bones", "Vorkath · 3 drops", "2 min. ago", TodaySoftIconKind::sessionLoot},
            {"death", "Death at Zulrah", "Items kept: 3", "14 min. ago", TodaySoftIconKind::sessionDeath},
            {"ranarr", "Ranarr weed is ready", "Falador patch", "now", TodaySoftIconKind::skillFarming},
            {"level", "<b>Level 80</b> Herblore", "Reached at 1,986,068 XP", "1 hr. ago",
             TodaySoftIconKind::skillHerblore}};
}

using Build = std::function<QWidget*()>;

// Writes name-dark.png and name-light.png into out. Each state takes one grid column, with its
// caption in row 0 and its panel, forced to the given size, in row 1.
void renderSheet(const QDir& out, const QString& name, const std::vector<std::pair<QString, Build>>& states,
                 int panelWidth, int panelHeight) {
    for (const bool dark : {true, false}) {
        Sheet sheet;
        OrvaneTheme::applyScheme(&sheet, dark);
        auto* grid = new QGridLayout(&sheet);
        grid->setContentsMargins(20, 16, 20, 20);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(6);
        int column = 0;
        for (const auto& [caption, build] : states) {
            // The grid is installed on the sheet, so addWidget makes the sheet the parent of the
            // label, and of the panel below. Both are deleted with the sheet at the end of the
            // pass.
            grid->addWidget(new PlainLabel(caption, TextStyle::caption, ColorToken::textSecondary), 0, column);
            QWidget* panel = build();
            // A fixed size makes the states comparable side by side and lets the grid work out the
            // size of the sheet.
            panel->setFixedSize(panelWidth, panelHeight);
            grid->addWidget(panel, 1, column, Qt::AlignTop);
            ++column;
        }
        // The sheet shrinks or grows to what the grid asks for. With three panels of 340 and
        // captions no wider than those, that is 20 + 3 * 340 + 2 * 16 + 20 = 1092 pixels across.
        sheet.adjustSize();
        // Must be set before show(): the widget then gets its show and layout handling without a
        // window appearing on the desktop.
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        // Delivers the posted layout and show events, so the grab sees the final geometry.
        QApplication::processEvents();
        const QString file = out.filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
        sheet.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
}

}  // namespace

void renderTodayPanels(const QDir& out) {
    // A fixed instant keeps the resets panels the same from run to run. The optional is
    // dereferenced unchecked, so the text must stay a date the parser accepts.
    const Instant now = *DatabaseDateCoding::date("2025-01-07T13:41:00Z");
    // The three states go from nothing at all, through an empty list with a finished two-step
    // routine, to four rows with a partly done one.
    renderSheet(
        out, QStringLiteral("today-due"),
        {{QStringLiteral("No routines"), [] { return new TodayDuePanel({}, false, std::nullopt); }},
         {QStringLiteral("All caught up, one unfolded"), [] { return new TodayDuePanel({}, true, unfolded(2)); }},
         {QStringLiteral("Due rows, unfolded with 5 steps"),
          [] { return new TodayDuePanel(routines(), true, unfolded(5)); }}},
        340, 430);
    // The resets builders capture the instant by value and differ just in their flag, so the two
    // columns can be compared directly.
    renderSheet(out, QStringLiteral("today-timers-and-resets"),
                {{QStringLiteral("No timers"), [] { return new TodayTimersPanel({}); }},
                 {QStringLiteral("Ready and running"), [] { return new TodayTimersPanel(timers()); }},
                 {QStringLiteral("Resets with weekly"), [now] { return new TodayResetsPanel(now, true); }},
                 {QStringLiteral("Resets, daily only"), [now] { return new TodayResetsPanel(now, false); }}},
                300, 280);
    renderSheet(out, QStringLiteral("today-goals"),
                {{QStringLiteral("No goals"), [] { return new TodayGoalsPanel({}, true); }},
                 {QStringLiteral("One goal"), [] { return new TodayGoalsPanel(goals(1), true); }},
                 {QStringLiteral("Three goals"), [] { return new TodayGoalsPanel(goals(3), true); }}},
                380, 250);
    renderSheet(out, QStringLiteral("today-signals"),
                {{QStringLiteral("Offline"), [] { return new TodaySignalsPanel({}); }},
                 {QStringLiteral("Four signals"), [] { return new TodaySignalsPanel(signals()); }}},
                360, 360);
    // These two headers go to the bare dashboard panel with no body content, which leaves the
    // header and body color to be judged alone. The builders below keep their own copies of them.
    TodayPanelHeader compact;
    compact.title = QStringLiteral("Account");
    compact.compactHeader = true;
    compact.systemImage = QStringLiteral("shield.lefthalf.filled");
    compact.detail = QStringLiteral("87");
    compact.detailStyle = TodayPanelDetailStyle::score;
    TodayPanelHeader progress;
    progress.title = QStringLiteral("Recent Progress");
    progress.softIcon = TodaySoftIconKind::navigationSkills;
    progress.detail = QStringLiteral("Jan 5");
    progress.bodyColor = ColorToken::bgProgress;
    renderSheet(
        out, QStringLiteral("today-chrome"),
        {{QStringLiteral("Compact cap, symbol, score"), [compact] { return new TodayDashboardPanel(compact); }},
         {QStringLiteral("Progress body, date detail"), [progress] { return new TodayDashboardPanel(progress); }}},
        380, 150);
}

}  // namespace orvane
