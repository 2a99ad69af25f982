/*
 * Keeps the Today page in step with its model and its size. Model changes, resizes that alter the
 * layout, routine toggles and death logging go through scheduleRebuild(); rebuild() then gathers
 * fresh content, compares it with what was last shown and touches the widgets that differ. The top
 * block and the dashboard are handled in turn, with shownTop_ and shownDashboard_ as their basis
 * of comparison. Replaced widgets are hidden and deleted later, so a handler still running inside
 * one can finish.
 */
#include "screens/today/TodayView.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "features/today/TodayAccountAuditPanelContent.h"
#include "features/today/TodayAccountPresentation.h"
#include "features/today/TodayDashboardRows.h"
#include "features/today/TodayPageContent.h"
#include "features/today/TodayPageModel.h"
#include "foundation/Task.h"
#include "kit/LocalizedFormatter.h"
#include "screens/today/LoopSetupBanner.h"
#include "screens/today/TodayBlockLayout.h"
#include "screens/today/TodayGraveAssistantCard.h"
#include "screens/today/TodayPinnedNotesSection.h"
#include "screens/today/TodayResetsPanel.h"
#include "screens/today/TodaySessionTickerCard.h"
#include "screens/today/TodaySignalsPanel.h"
#include "screens/today/TodayTimersPanel.h"
#include "screens/today/TodayWideGrid.h"
#include "screens/today/TonightSessionSheet.h"
#include "ui/CoalescedRefresh.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/ScrollingPageColumn.h"

namespace orvane {
namespace {

// Waits for the model to accept the suggestion, then calls `finished` if the page still exists.
// `finished` holds a bare pointer to the page, hence the QPointer test after the wait. The model
// is held by reference and has to outlive the task.
Task<void> todayLogDeathAttempt(TodayPageModel& model, DeathAttemptSuggestion suggestion, QPointer<TodayView> view,
                                std::function<void()> finished) {
    co_await model.acceptDeathAttemptSuggestion(std::move(suggestion));
    if (view) {
        finished();
    }
}

}  // namespace

TodayView::TodayView(TodayPageModel& model, OpenDestination openDestination, QWidget* parent, QSize shownSize)
    : QWidget(parent),
      model_(model),
      openDestination_(std::move(openDestination)),
      isInstallingCoreLoop_(std::make_shared<Published<bool>>(false)) {
    setObjectName(QStringLiteral("today-view"));
    if (model_.usesPreviewFixtures()) {
        // Kept as a member, since toggleRoutine() edits these rows and the edits have to survive a
        // rebuild.
        previewRoutines_ = TodayDashboardRows::previewRoutines();
    }
    const auto page = ScrollingPageColumn::fill(*this, QStringLiteral("today"), maximumColumnWidth);
    scroll_ = page.scroll;
    column_ = page.column;
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    columnLayout_ = todayBlockLayout(column_, static_cast<int>(metrics_.sectionSpacing));

    banner_ = new LoopSetupBanner(model_.planning(), isInstallingCoreLoop_, column_);
    connect(banner_, &LoopSetupBanner::chooseGoalRequested, this, [this] { openDestination_(RootDestination::goals); });
    pinnedNotes_ = new TodayPinnedNotesSection(model_.planning(), column_);
    columnLayout_->addWidget(banner_);
    columnLayout_->addWidget(pinnedNotes_);

    // Every stored event announces a change: the page follows once per burst.
    pendingRebuild_ = new CoalescedRefresh([this] { rebuild(); }, this);
    changed_ = model_.changed().connect([this] { scheduleRebuild(); });
    focusChanged_ = model_.focusedRoutineChanged().connect([this] {
        // Before the first show the request stays in the model, where showEvent() picks it up.
        if (appeared_) {
            applyFocusedRoutine();
        }
    });
    // The resize comes before wide_ and metrics_ are worked out from width() and height(). When
    // the page is then shown at this size, resizeEvent() finds the same values and schedules
    // nothing.
    if (!shownSize.isEmpty()) {
        resize(shownSize);
    }
    wide_ = TodayLayoutMetrics::isWide(width());
    metrics_ = TodayLayoutMetrics::forPageHeight(height());
    rebuild();
}

TodayView::~TodayView() {
    changed_ = {};
    focusChanged_ = {};
}

void TodayView::scheduleRebuild() { pendingRebuild_->request(); }

void TodayView::rebuild() {
    ++rebuildCount_;
    const LocalizedFormatter& formatter = formatter_;
    // The top blocks go first, the dashboard last; the banner and the pinned
    // notes between them follow the planning model themselves.
    // The top block is remade only when its header, warnings or
    // celebrations changed; its session cards follow one by one.
    auto top = topContent();
    // The spacing is part of this test because buildTop() fixes it in the block's layout.
    // updateTopInPlace() returns false before it has touched a card, so the block can then be
    // remade from scratch.
    const bool sameTop = top_ != nullptr && shownTop_ && topSpacing_ == metrics_.sectionSpacing;
    const bool keptTop = sameTop && updateTopInPlace(top, *shownTop_);
    if (!keptTop) {
        QWidget* made = buildTop(top, formatter);
        if (top_ != nullptr) {
            top_->hide();
            top_->deleteLater();
            columnLayout_->removeWidget(top_);
        }
        top_ = made;
        columnLayout_->insertWidget(0, top_);
        topSpacing_ = metrics_.sectionSpacing;
    }
    // Stored after an in-place update too; otherwise the next rebuild would compare with content
    // no longer on screen.
    shownTop_ = std::move(top);
    // The dashboard keeps every panel whose content is unchanged: a stored
    // event usually changes the signals alone.
    auto content = dashboardContent(formatter);
    const bool sameArrangement = dashboard_ != nullptr && shownDashboard_ && dashboardWide_ == wide_ &&
                                 dashboardMetrics_.panelHeight == metrics_.panelHeight &&
                                 dashboardMetrics_.stripHeight == metrics_.stripHeight;
    if (sameArrangement) {
        // updateDashboard() reads shownDashboard_ as the old content, so the new content may be
        // stored only afterwards.
        updateDashboard(content);
        shownDashboard_ = std::move(content);
        return;
    }
    // Here the order is reversed: buildDashboard() takes its content from shownDashboard_, so that
    // is stored first.
    shownDashboard_ = std::move(content);
    dashboardWide_ = wide_;
    dashboardMetrics_ = metrics_;
    QWidget* dashboard = buildDashboard();
    if (dashboard_ != nullptr) {
        dashboard_->hide();
        dashboard_->deleteLater();
        columnLayout_->removeWidget(dashboard_);
    }
    dashboard_ = dashboard;
    columnLayout_->addWidget(dashboard_);
}

// Puts the shown values of the session card fields into a copy of the new content, so the
// comparison covers just the rest of the block. If only the ticker changed, the copy equals
// `shown` and the loop touches card 4 alone. A new TopContent field counts as part of the block
// unless it is copied here; one that is copied here has to be compared in sameTopCard() too, or
// its changes go unseen.
bool TodayView::updateTopInPlace(const TopContent& top, const TopContent& shown) {
    // The header, the warnings and the celebrations are remade with the
    // block; a session card that came, went or changed is rewritten or
    // remade alone, so a post that starts a session or a death that opens
    // the grave card lays out and paints that card, not the whole block.
    auto asShown = top;
    asShown.reentry = shown.reentry;
    asShown.grave = shown.grave;
    asShown.graveMinutes = shown.graveMinutes;
    asShown.suggestions = shown.suggestions;
    asShown.loggingDeathEventID = shown.loggingDeathEventID;
    asShown.review = shown.review;
    asShown.rsn = shown.rsn;
    asShown.ticker = shown.ticker;
    asShown.rule = shown.rule;
    asShown.weakness = shown.weakness;
    if (!(asShown == shown)) {
        return false;
    }
    if (top.preview) {
        return true;
    }
    for (std::size_t index = 0; index < topCardCount; ++index) {
        const auto card = static_cast<TopCard>(index);
        // An unchanged card is left alone, a changed one is first offered the cheaper rewrite, and
        // replacement follows only when that returns false.
        if (!sameTopCard(card, top, shown) && !rewriteTopCard(card, top)) {
            replaceTopCard(card, top);
        }
    }
    return true;
}

// Preview mode swaps in fixtures for routines, goals, signals and progress, while the account, the
// timers and the flags still come from the model.
TodayView::DashboardContent TodayView::dashboardContent(const LocalizedFormatter& formatter) const {
    const bool preview = model_.usesPreviewFixtures();
    const auto& routines = model_.routines();
    const auto* snapshot = model_.currentSnapshot() ? &*model_.currentSnapshot() : nullptr;
    DashboardContent content;
    content.routines = preview ? previewRoutines_ : TodayDashboardRows::routineRows(routines);
    content.hasRoutines = !routines.empty();
    content.expanded = TodayDashboardRows::expandedRoutine(routines, expandedRoutineID_);
    content.goals = preview ? TodayDashboardRows::previewGoals(snapshot)
                            : TodayDashboardRows::liveGoals(model_.goals(), snapshot, model_.xpTable(),
                                                            model_.goalSyncedFacts());
    content.hasSnapshot = snapshot != nullptr;
    content.signals = preview ? TodayDashboardRows::previewSignals()
                              : TodayDashboardRows::liveSignals(model_.growTimers(), model_.recentEvents(),
                                                                model_.rsn(), model_.now(), formatter);
    content.account = TodayAccountAuditPanelContent::make(
        TodayPageContent::profileName(model_.profiles(), model_.rsn()), model_.currentSnapshot(),
        model_.latestAuditReport(), model_.isRunningAccountAudit(), model_.now(), formatter);
    content.progress =
        preview ? TodayDashboardRows::previewProgress()
                : TodayAccountPresentation::recentProgress(model_.snapshots(), model_.bosses(), model_.now(), 5, formatter);
    content.hasProgressHistory = model_.snapshots().size() > 1;
    content.timers = TodayDashboardRows::timerRows(model_.growTimers(), model_.now(), formatter);
    content.weeklyResets = std::any_of(routines.begin(), routines.end(), [](const PlayerRoutine& routine) {
        return routine.cadence == RoutineCadence::weekly;
    });
    return content;
}

void TodayView::updateDashboard(const DashboardContent& content) {
    const DashboardContent& shown = *shownDashboard_;
    QWidget* parent = wide_ ? wideGrid_ : dashboard_;
    // Swaps one panel according to where it sits. In the compact stack the column layout exchanges
    // it; in the wide arrangement the progress strip is exchanged in the dashboard's own layout.
    // The other wide panels get no layout change here, because setPanels() at the end hands the
    // grid its new list. The slot is a reference, so the pointer follows the new widget.
    const auto replace = [this](QWidget*& slot, QWidget* made) {
        if (compactColumn_ != nullptr) {
            compactColumn_->replaceWidget(slot, made);
        } else if (slot == progressPanel_) {
            static_cast<QVBoxLayout*>(dashboard_->layout())->replaceWidget(slot, made);
        }
        slot->hide();
        slot->deleteLater();
        slot = made;
        made->show();
    };
    bool gridChanged = false;
    if (content.routines != shown.routines || content.hasRoutines != shown.hasRoutines ||
        content.expanded != shown.expanded) {
        replace(duePanel_, duePanel(parent, content));
        gridChanged = true;
    }
    if (content.goals != shown.goals || content.hasSnapshot != shown.hasSnapshot) {
        replace(goalsPanel_, goalsPanel(parent, content));
        gridChanged = true;
    }
    // A new event moves the signals' texts down a row: written in place, so
    // only those labels repaint and the grid keeps its layout.
    if (content.signals != shown.signals &&
        !static_cast<TodaySignalsPanel*>(signalsPanel_)->setSignals(content.signals)) {
        replace(signalsPanel_, signalsPanel(parent, content));
        gridChanged = true;
    }
    // The compact stack has no account panel; the null pointer skips the test there.
    if (accountPanel_ != nullptr && content.account != shown.account) {
        replace(accountPanel_, accountPanel(parent, content));
        gridChanged = true;
    }
    if (content.progress != shown.progress || content.hasProgressHistory != shown.hasProgressHistory) {
        auto* made = progressPanel(dashboard_, content);
        if (wide_) {
            made->setMinimumHeight(static_cast<int>(std::lround(metrics_.stripHeight)));
        }
        QWidget* slot = progressPanel_;
        replace(slot, made);
        progressPanel_ = slot;
    }
    if (compactColumn_ != nullptr) {
        // The shown rows date from the last rebuild, while the clock has moved the labels since.
        // refreshTimers() therefore reads the model afresh and chooses between new texts and a new
        // panel.
        if (content.timers != shown.timers) {
            refreshTimers();
        }
        if (content.weeklyResets != shown.weeklyResets) {
            refreshResets();
        }
    }
    if (wide_ && gridChanged) {
        static_cast<TodayWideGrid*>(wideGrid_)->setPanels(
            {starterPanel_, duePanel_, goalsPanel_, signalsPanel_, accountPanel_});
    }
}

// Schedules a rebuild when the size crosses into another layout. With the wide layout starting at
// 1000 px, going from 990 to 1010 switches it, whereas 1010 to 1200 at the same height changes
// nothing here.
void TodayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = TodayLayoutMetrics::isWide(width());
    const auto metrics = TodayLayoutMetrics::forPageHeight(height());
    if (wide != wide_ || metrics.panelHeight != metrics_.panelHeight || metrics.stripHeight != metrics_.stripHeight) {
        wide_ = wide;
        metrics_ = metrics;
        scheduleRebuild();
    }
}

void TodayView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!appeared_) {
        appeared_ = true;
        applyFocusedRoutine();
    }
}

// The id is assigned, not toggled, so a routine that is already open stays open. With no request
// waiting, the present expansion is kept.
void TodayView::applyFocusedRoutine() {
    if (const auto focused = model_.takeFocusedRoutineID()) {
        expandedRoutineID_ = focused;
        scheduleRebuild();
    }
}

void TodayView::refreshTimers() {
    if (timersPanel_ == nullptr || compactColumn_ == nullptr) {
        return;
    }
    const LocalizedFormatter formatter;
    const auto rows = TodayDashboardRows::timerRows(model_.growTimers(), model_.now(), formatter);
    // Labels are matched to rows by position, so the panel needs one label of this name per row,
    // in row order.
    const auto values = timersPanel_->findChildren<PlainLabel*>(QStringLiteral("today-timer-value"));
    // The sizes are compared first because std::equal reads as many elements of shownTimers_ as
    // there are rows. `value` is left out, since a moving countdown is the expected change. If one
    // of three timers goes, 2 differs from 3 and the panel is remade.
    const bool sameRows = rows.size() == shownTimers_.size() &&
                          static_cast<std::size_t>(values.size()) == rows.size() &&
                          std::equal(rows.begin(), rows.end(), shownTimers_.begin(),
                                     [](const TodayTimerPreview& a, const TodayTimerPreview& b) {
                                         return a.id == b.id && a.isReady == b.isReady && a.detail == b.detail;
                                     });
    if (sameRows) {
        // Only the countdowns move.
        for (std::size_t index = 0; index < rows.size(); ++index) {
            values[static_cast<int>(index)]->setText(toQString(rows[index].value));
        }
        shownTimers_ = rows;
        return;
    }
    // A timer became ready and now offers "Done": the panel is made again, the page is not.
    const int index = compactColumn_->indexOf(timersPanel_);
    auto* old = timersPanel_;
    // makeTimersPanel() also resets shownTimers_. The index was read while timersPanel_ still
    // pointed to the old panel; the new one takes that place.
    timersPanel_ = makeTimersPanel(dashboard_);
    compactColumn_->insertWidget(index, timersPanel_);
    old->hide();
    old->deleteLater();
}

void TodayView::refreshResets() {
    if (resetsPanel_ == nullptr || compactColumn_ == nullptr) {
        return;
    }
    const int index = compactColumn_->indexOf(resetsPanel_);
    auto* old = resetsPanel_;
    resetsPanel_ = makeResetsPanel(dashboard_);
    compactColumn_->insertWidget(index, resetsPanel_);
    old->hide();
    old->deleteLater();
}

// Preview rows are changed in place; live mode changes just the expanded id, which
// dashboardContent() looks up among the routines. The rebuild is scheduled because the call comes
// from the due panel, which the rebuild may replace.
void TodayView::toggleRoutine(const std::string& id) {
    if (model_.usesPreviewFixtures()) {
        TodayDashboardRows::togglePreviewRoutine(previewRoutines_, id);
    } else {
        expandedRoutineID_ = TodayDashboardRows::toggledExpansion(expandedRoutineID_, id);
    }
    scheduleRebuild();
}

// Marks the suggestion as being logged, so the next rebuild remakes the chips with that id, and
// clears the mark once the model is done. That rebuild may delete the chip `suggestion` came from,
// but the task works on its own copy.
void TodayView::logDeath(const DeathAttemptSuggestion& suggestion) {
    loggingDeathEventID_ = suggestion.deathEventID;
    scheduleRebuild();
    startDetached(todayLogDeathAttempt(model_, suggestion, QPointer<TodayView>(this), [this] {
        loggingDeathEventID_.reset();
        scheduleRebuild();
    }));
}

}  // namespace orvane
