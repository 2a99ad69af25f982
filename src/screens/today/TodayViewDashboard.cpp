/*
 * Builds the dashboard in its wide or compact arrangement and makes the panels both are put
 * together from. The two builders read shownDashboard_, which has to be filled beforehand, and
 * leave the panels in member pointers that later updates use to replace one at a time. Panel
 * signals are turned into navigation, a change of view state or a model task. The timers and
 * resets panels read the model directly, because their clocks remake them between rebuilds.
 */
#include "screens/today/TodayView.h"

#include <QHBoxLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "features/today/TodayDashboardRows.h"
#include "features/today/TodaySignalsPanelContent.h"
#include "foundation/Task.h"
#include "kit/LocalizedFormatter.h"
#include "screens/today/TodayAccountAuditPanel.h"
#include "screens/today/TodayBlockLayout.h"
#include "screens/today/TodayDuePanel.h"
#include "screens/today/TodayGoalsPanel.h"
#include "screens/today/TodayRecentProgressPanel.h"
#include "screens/today/TodayResetsPanel.h"
#include "screens/today/TodaySignalsPanel.h"
#include "screens/today/TodayStarterPanel.h"
#include "screens/today/TodayTimersPanel.h"
#include "screens/today/TodayWideGrid.h"
#include "screens/today/TonightSessionSheet.h"
#include "ui/QtText.h"

namespace orvane {

// The pointers are cleared first because they still refer to the dashboard being replaced, and
// because null is how the update and refresh methods tell which arrangement is up. The remaining
// panel pointers need no clearing: both builders assign all of them.
QWidget* TodayView::buildDashboard() {
    wideGrid_ = nullptr;
    timersPanel_ = nullptr;
    resetsPanel_ = nullptr;
    compactColumn_ = nullptr;
    timersClock_ = nullptr;
    resetsClock_ = nullptr;
    return wide_ ? buildWideDashboard() : buildCompactDashboard();
}

QWidget* TodayView::buildWideDashboard() {
    auto* dashboard = new QWidget(column_);
    dashboard->setObjectName(QStringLiteral("today-wide-dashboard"));
    auto* layout = todayBlockLayout(dashboard, static_cast<int>(metrics_.sectionSpacing));
    auto* grid = new TodayWideGrid(metrics_.panelHeight, metrics_.panelSpacing, dashboard);
    wideGrid_ = grid;
    const auto& content = *shownDashboard_;
    starterPanel_ = starterPanel(grid);
    duePanel_ = duePanel(grid, content);
    goalsPanel_ = goalsPanel(grid, content);
    signalsPanel_ = signalsPanel(grid, content);
    accountPanel_ = accountPanel(grid, content);
    // updateDashboard() passes the same five panels in the same order; the two lists have to stay
    // alike.
    grid->setPanels({starterPanel_, duePanel_, goalsPanel_, signalsPanel_, accountPanel_});
    layout->addWidget(grid);
    auto* strip = progressPanel(dashboard, content);
    progressPanel_ = strip;
    // Rounded, not cut off: a strip height of 180.5 gives 181, where the cast alone would give
    // 180.
    strip->setMinimumHeight(static_cast<int>(std::lround(metrics_.stripHeight)));
    layout->addWidget(strip);
    return dashboard;
}

QWidget* TodayView::buildCompactDashboard() {
    auto* dashboard = new QWidget(column_);
    dashboard->setObjectName(QStringLiteral("today-compact-dashboard"));
    compactColumn_ = todayBlockLayout(dashboard, 12);
    const auto& content = *shownDashboard_;
    duePanel_ = duePanel(dashboard, content);
    compactColumn_->addWidget(duePanel_);
    // Unlike its neighbours this panel takes no `content`; it asks the model for the rows itself.
    timersPanel_ = makeTimersPanel(dashboard);
    compactColumn_->addWidget(timersPanel_);
    goalsPanel_ = goalsPanel(dashboard, content);
    compactColumn_->addWidget(goalsPanel_);
    resetsPanel_ = makeResetsPanel(dashboard);
    compactColumn_->addWidget(resetsPanel_);
    signalsPanel_ = signalsPanel(dashboard, content);
    compactColumn_->addWidget(signalsPanel_);
    starterPanel_ = starterPanel(dashboard);
    compactColumn_->addWidget(starterPanel_);
    progressPanel_ = progressPanel(dashboard, content);
    compactColumn_->addWidget(progressPanel_);
    accountPanel_ = nullptr;

    // The clocks belong to this arrangement and go with it.
    timersClock_ = new QTimer(dashboard);
    timersClock_->setInterval(1000);
    connect(timersClock_, &QTimer::timeout, this, &TodayView::refreshTimers);
    timersClock_->start();
    resetsClock_ = new QTimer(dashboard);
    resetsClock_->setInterval(60'000);
    connect(resetsClock_, &QTimer::timeout, this, &TodayView::refreshResets);
    resetsClock_->start();
    return dashboard;
}

QWidget* TodayView::duePanel(QWidget* parent, const DashboardContent& content) {
    auto* panel = new TodayDuePanel(content.routines, content.hasRoutines, content.expanded, parent);
    connect(panel, &TodayDuePanel::routineToggled, this,
            [this](const QString& id) { toggleRoutine(id.toStdString()); });
    // Nothing is changed locally for a step. The task writes to the model, and the panel is remade
    // when a later rebuild finds different content.
    connect(panel, &TodayDuePanel::stepToggled, this, [this](const QString& routineID, const QString& stepID) {
        startDetached(model_.toggleRoutineStep(routineID.toStdString(), stepID.toStdString()));
    });
    connect(panel, &TodayDuePanel::openRoutinesRequested, this,
            [this] { openDestination_(RootDestination::routines); });
    return panel;
}

QWidget* TodayView::goalsPanel(QWidget* parent, const DashboardContent& content) {
    auto* panel = new TodayGoalsPanel(content.goals, content.hasSnapshot, parent);
    connect(panel, &TodayGoalsPanel::openGoalsRequested, this, [this] { openDestination_(RootDestination::goals); });
    return panel;
}

QWidget* TodayView::signalsPanel(QWidget* parent, const DashboardContent& content) {
    auto* panel = new TodaySignalsPanel(content.signals, parent);
    connect(panel, &TodaySignalsPanel::viewAllRequested, this,
            [this] { openDestination_(TodaySignalsPanelContent::viewAllDestination); });
    return panel;
}

// Takes the planning model instead of DashboardContent, so updateDashboard() has no case for it
// and the panel stays until the whole dashboard is rebuilt.
QWidget* TodayView::starterPanel(QWidget* parent) {
    auto* panel = new TodayStarterPanel(model_.planning(), parent);
    connect(panel, &TodayStarterPanel::openRoutinesRequested, this,
            [this] { openDestination_(RootDestination::routines); });
    connect(panel, &TodayStarterPanel::openToolsRequested, this, [this] { openDestination_(RootDestination::tools); });
    return panel;
}

// `content.account` has to hold a value, as it is dereferenced here. Just the wide arrangement
// calls this.
QWidget* TodayView::accountPanel(QWidget* parent, const DashboardContent& content) {
    auto* panel = new TodayAccountAuditPanel(*content.account, parent);
    connect(panel, &TodayAccountAuditPanel::rerunAuditRequested, this,
            [this] { startDetached(model_.runAccountAudit()); });
    connect(panel, &TodayAccountAuditPanel::openAuditRequested, this, [this] { model_.presentAccountAudit(); });
    connect(panel, &TodayAccountAuditPanel::openProfileRequested, this,
            [this] { openDestination_(RootDestination::profile); });
    return panel;
}

QWidget* TodayView::progressPanel(QWidget* parent, const DashboardContent& content) {
    auto* panel = new TodayRecentProgressPanel(content.progress, content.hasProgressHistory, parent);
    connect(panel, &TodayRecentProgressPanel::openProfileRequested, this,
            [this] { openDestination_(RootDestination::profile); });
    return panel;
}

// Stores the rows in shownTimers_ before making the panel from them, so the two agree.
// refreshTimers() depends on that when it decides whether rewriting the labels is enough.
TodayTimersPanel* TodayView::makeTimersPanel(QWidget* parent) {
    const LocalizedFormatter formatter;
    shownTimers_ = TodayDashboardRows::timerRows(model_.growTimers(), model_.now(), formatter);
    auto* panel = new TodayTimersPanel(shownTimers_, parent);
    connect(panel, &TodayTimersPanel::timerDismissed, this,
            [this](const QString& id) { startDetached(model_.dismissGrowTimer(id.toStdString())); });
    connect(panel, &TodayTimersPanel::openRoutinesRequested, this,
            [this] { openDestination_(RootDestination::routines); });
    return panel;
}

// The weekly flag is worked out again here because the clock calls this without any content.
// dashboardContent() applies the same test for weeklyResets, so change both together. With no
// routines it is false.
TodayResetsPanel* TodayView::makeResetsPanel(QWidget* parent) {
    const auto& routines = model_.routines();
    const bool weekly = std::any_of(routines.begin(), routines.end(), [](const PlayerRoutine& routine) {
        return routine.cadence == RoutineCadence::weekly;
    });
    return new TodayResetsPanel(model_.now(), weekly, parent);
}

}  // namespace orvane
