#include "screens/today/TodayView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "features/today/TodayAccountAuditPanelContent.h"
#include "features/today/TodayAccountPresentation.h"
#include "features/today/TodayDashboardRows.h"
#include "features/today/TodayPageContent.h"
#include "features/today/TodayPageModel.h"
#include "features/today/TodaySignalsPanelContent.h"
#include "features/today/TodayTimersPanelContent.h"
#include "foundation/Task.h"
#include "kit/LocalizedFormatter.h"
#include "screens/mistakes/DeathAttemptSuggestionStack.h"
#include "screens/today/LoopSetupBanner.h"
#include "screens/today/TodayAccountAuditPanel.h"
#include "screens/today/TodayDuePanel.h"
#include "screens/today/TodayGoalsPanel.h"
#include "screens/today/TodayGraveAssistantCard.h"
#include "screens/today/TodayHeader.h"
#include "screens/today/TodayPinnedNotesSection.h"
#include "screens/today/TodayRecentProgressPanel.h"
#include "screens/today/TodayReentryBriefCard.h"
#include "screens/today/TodayResetsPanel.h"
#include "screens/today/TodaySessionTickerCard.h"
#include "screens/today/TodaySignalsPanel.h"
#include "screens/today/TodayStarterPanel.h"
#include "screens/today/TodaySuggestionCard.h"
#include "screens/today/TodayTimersPanel.h"
#include "screens/today/TodayWeekInReviewCard.h"
#include "screens/today/TonightSessionSheet.h"
#include "ui/CoalescedRefresh.h"
#include "ui/OrvaneOfflineView.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/ScrollingPageColumn.h"
#include "ui/SymbolGlyphs.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

// The wide dashboard's grid: the starter column and two side columns of a
// top and a bottom panel, placed by the layout metrics at every width.
class TodayWideGrid : public QWidget {
public:
    TodayWideGrid(double panelHeight, double spacing, QWidget* parent)
        : QWidget(parent), panelHeight_(panelHeight), spacing_(spacing) {
        setObjectName(QStringLiteral("today-wide-grid"));
        setFixedHeight(static_cast<int>(std::lround(panelHeight)));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Left to right, top to bottom: starter, due, goals, signals, account.
    void setPanels(std::vector<QWidget*> panels) {
        panels_ = std::move(panels);
        place();
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    void place() {
        if (panels_.size() != 5) {
            return;
        }
        const auto columns = TodayLayoutMetrics::columns(width(), spacing_);
        const auto needs = [this](std::size_t index) { return double(panels_[index]->minimumSizeHint().height()); };
        const auto stack = TodayLayoutMetrics::stack(panelHeight_, spacing_, std::max(needs(1), needs(3)),
                                                     std::max(needs(2), needs(4)));
        const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
        const int height = whole(std::max({panelHeight_, stack.top + spacing_ + stack.bottom, needs(0)}));
        if (height != this->height()) {
            setFixedHeight(height);  // resizes, which places the panels again
            return;
        }
        panels_[0]->setGeometry(0, 0, whole(columns.left), height);
        for (int column = 0; column < 2; ++column) {
            const double x = columns.left + spacing_ + column * (columns.side + spacing_);
            panels_[1 + 2 * column]->setGeometry(whole(x), 0, whole(columns.side), whole(stack.top));
            panels_[2 + 2 * column]->setGeometry(whole(x), whole(stack.top + spacing_), whole(columns.side),
                                                 whole(stack.bottom));
        }
    }

    double panelHeight_;
    double spacing_;
    std::vector<QWidget*> panels_;
};

// "sparkles" in amber, closing a goal celebration.
class CelebrationSparkles : public QWidget {
public:
    explicit CelebrationSparkles(QWidget* parent) : QWidget(parent) { setFixedSize(22, 22); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        SymbolGlyphs::paint(painter, QRectF(rect()), "sparkles",
                            OrvaneTheme::color(ColorToken::accentAmber, OrvaneTheme::isDark(this)), 20);
    }
};

QVBoxLayout* todayBlockLayout(QWidget* block, int spacing) {
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

Task<void> todayLogDeathAttempt(TodayPageModel& model, DeathAttemptSuggestion suggestion, QPointer<TodayView> view,
                                std::function<void()> finished) {
    co_await model.acceptDeathAttemptSuggestion(std::move(suggestion));
    if (view) {
        finished();
    }
}

}  // namespace

TodayView::TodayView(TodayPageModel& model, OpenDestination openDestination, QWidget* parent)
    : QWidget(parent),
      model_(model),
      openDestination_(std::move(openDestination)),
      isInstallingCoreLoop_(std::make_shared<Published<bool>>(false)) {
    setObjectName(QStringLiteral("today-view"));
    if (model_.usesPreviewFixtures()) {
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
        if (appeared_) {
            applyFocusedRoutine();
        }
    });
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
    // The top block is remade only when what it shows changed; the session
    // ticker's figures, which every kill moves, change in place.
    auto top = topContent();
    const bool sameTop = top_ != nullptr && shownTop_ && topSpacing_ == metrics_.sectionSpacing;
    bool keptTop = sameTop && top == *shownTop_;
    if (sameTop && !keptTop && top.ticker && shownTop_->ticker && tickerCard_ != nullptr) {
        auto asShown = top;
        asShown.ticker = shownTop_->ticker;
        keptTop = asShown == *shownTop_ && tickerCard_->setStats(*top.ticker);
    }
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
    shownTop_ = std::move(top);
    // The dashboard keeps every panel whose content is unchanged: a stored
    // event usually changes the signals alone.
    auto content = dashboardContent(formatter);
    const bool sameArrangement = dashboard_ != nullptr && shownDashboard_ && dashboardWide_ == wide_ &&
                                 dashboardMetrics_.panelHeight == metrics_.panelHeight &&
                                 dashboardMetrics_.stripHeight == metrics_.stripHeight;
    if (sameArrangement) {
        updateDashboard(content);
        shownDashboard_ = std::move(content);
        return;
    }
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
    if (content.signals != shown.signals) {
        replace(signalsPanel_, signalsPanel(parent, content));
        gridChanged = true;
    }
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

void TodayView::applyFocusedRoutine() {
    if (const auto focused = model_.takeFocusedRoutineID()) {
        expandedRoutineID_ = focused;
        scheduleRebuild();
    }
}

TodayView::TopContent TodayView::topContent() const {
    TopContent content;
    content.profileName = TodayPageContent::profileName(model_.profiles(), model_.rsn());
    content.snapshot = model_.currentSnapshot();
    content.launchIssue = model_.launchIssue();
    content.warnings = model_.startupWarnings();
    content.fetchIssue = model_.fetchIssue();
    content.fetchNotice = model_.fetchNotice();
    content.preview = model_.usesPreviewFixtures();
    if (!content.preview) {
        content.reentry = model_.reentryBrief();
        content.grave = model_.graveAssistantDeath();
        content.graveMinutes = model_.graveMinutes();
        content.suggestions = model_.deathAttemptSuggestions();
        content.loggingDeathEventID = loggingDeathEventID_;
        content.review = model_.weekInReview();
        content.rsn = model_.activeProfileRSN();
        content.ticker = model_.currentSessionTicker(model_.now());
        content.rule = model_.todaySuggestion();
        content.weakness = model_.weaknessSuggestion();
    }
    content.celebrated = TodayPageContent::celebratedGoals(model_.goals(), model_.now());
    return content;
}

QWidget* TodayView::buildTop(const TopContent& content, const LocalizedFormatter& formatter) {
    auto* top = new QWidget(column_);
    top->setObjectName(QStringLiteral("today-top"));
    auto* layout = todayBlockLayout(top, static_cast<int>(metrics_.sectionSpacing));
    layout->addWidget(new TodayHeader(content.profileName, content.snapshot, top));
    addWarnings(*layout, top, content);
    tickerCard_ = nullptr;
    if (!content.preview) {
        addSessionCards(*layout, top, content, formatter);
    }
    addCelebrations(*layout, top, content);
    return top;
}

void TodayView::addWarnings(QVBoxLayout& layout, QWidget* parent, const TopContent& content) {
    if (const auto& issue = content.launchIssue) {
        auto* banner = new OrvaneWarningBanner(QStringLiteral("Foundation issue"), toQString(*issue), false, parent);
        banner->setObjectName(QStringLiteral("today-launch-issue"));
        layout.addWidget(banner);
    }
    for (const auto& warning : content.warnings) {
        auto* banner =
            new OrvaneWarningBanner(QStringLiteral("Backup warning"), toQString(warning.message), true, parent);
        banner->setObjectName(QStringLiteral("today-startup-warning"));
        const std::string message = warning.message;
        connect(banner, &OrvaneWarningBanner::dismissRequested, this,
                [this, message] { model_.dismissStartupWarning(message); });
        layout.addWidget(banner);
    }
    if (const auto& issue = content.fetchIssue; issue && !content.snapshot) {
        // The attempt's time shows a retry happened; a wait counts down.
        const auto notice = content.fetchNotice;
        const auto message = [this, notice, text = *issue] {
            return toQString(notice ? notice->text(model_.now(), LocalizedFormatter()) : text);
        };
        auto* offline = new OrvaneOfflineView(QStringLiteral("Jagex snapshot could not refresh"), message(),
                                              std::nullopt, true, parent);
        if (notice && notice->isCountingDown(model_.now())) {
            auto* ticker = new QTimer(offline);
            ticker->setInterval(1000);
            connect(ticker, &QTimer::timeout, offline, [this, offline, ticker, notice, message] {
                offline->setMessage(message());
                if (!notice->isCountingDown(model_.now())) {
                    ticker->stop();
                }
            });
            ticker->start();
        }
        offline->setObjectName(QStringLiteral("today-hiscores-offline"));
        connect(offline, &OrvaneOfflineView::retryRequested, this,
                [this] { startDetached(model_.fetchHiscoresManually()); });
        layout.addWidget(offline);
    }
}

void TodayView::addSessionCards(QVBoxLayout& layout, QWidget* parent, const TopContent& content,
                                const LocalizedFormatter& formatter) {
    if (auto brief = content.reentry) {
        auto* card = new TodayReentryBriefCard(std::move(*brief), parent);
        card->setObjectName(QStringLiteral("today-reentry-brief"));
        connect(card, &TodayReentryBriefCard::destinationRequested, this,
                [this](RootDestination destination) { openDestination_(destination); });
        layout.addWidget(card);
    }
    if (auto death = content.grave) {
        const std::string deathID = death->id;
        auto* card = new TodayGraveAssistantCard(std::move(*death), content.graveMinutes, parent);
        card->setObjectName(QStringLiteral("today-grave-assistant"));
        connect(card, &TodayGraveAssistantCard::dismissRequested, this,
                [this, deathID] { model_.dismissDeath(deathID); });
        layout.addWidget(card);
    }
    if (const auto& suggestions = content.suggestions; !suggestions.empty()) {
        auto* chips = new QWidget(parent);
        chips->setObjectName(QStringLiteral("today-death-attempts"));
        auto* chipLayout = todayBlockLayout(chips, 8);
        DeathAttemptSuggestionStack::addChips(
            *chipLayout, suggestions, loggingDeathEventID_,
            [this](const DeathAttemptSuggestion& suggestion) { logDeath(suggestion); }, formatter);
        layout.addWidget(chips);
    }
    if (auto review = content.review) {
        auto* card = new TodayWeekInReviewCard(std::move(*review), content.rsn, parent);
        card->setObjectName(QStringLiteral("today-week-in-review"));
        connect(card, &TodayWeekInReviewCard::openProfileRequested, this,
                [this] { openDestination_(RootDestination::profile); });
        connect(card, &TodayWeekInReviewCard::openSessionsRequested, this,
                [this] { openDestination_(RootDestination::sessions); });
        connect(card, &TodayWeekInReviewCard::dismissRequested, this,
                [this] { startDetached(model_.dismissWeekInReview()); });
        layout.addWidget(card);
    }
    if (auto ticker = content.ticker) {
        auto* card = new TodaySessionTickerCard(std::move(*ticker), parent);
        card->setObjectName(QStringLiteral("today-session-ticker"));
        connect(card, &TodaySessionTickerCard::openSessionsRequested, this,
                [this] { openDestination_(RootDestination::sessions); });
        layout.addWidget(card);
        tickerCard_ = card;
    }
    const auto navigate = [this](RootDestination destination) { openDestination_(destination); };
    if (const auto& rule = content.rule) {
        auto* card = TodaySuggestionCard::coach(*rule, parent);
        connect(card, &TodaySuggestionCard::destinationRequested, this, navigate);
        layout.addWidget(card);
    }
    if (const auto& suggestion = content.weakness) {
        auto* card = TodaySuggestionCard::practice(*suggestion, parent);
        connect(card, &TodaySuggestionCard::destinationRequested, this, navigate);
        layout.addWidget(card);
    }
}

void TodayView::addCelebrations(QVBoxLayout& layout, QWidget* parent, const TopContent& content) {
    for (const auto& goal : content.celebrated) {
        auto* card = new OrvaneParchmentCard(parent);
        card->setObjectName(QStringLiteral("today-goal-celebration"));
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::navigationGoals, 38, card), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(
            new PlainLabel(QStringLiteral("Goal completed"), TextStyle::caption, ColorToken::textParchment, card));
        auto* title = new PlainLabel(toQString(goal.title), TextStyle::bodyEmphasis, ColorToken::textParchment, card);
        title->setObjectName(QStringLiteral("today-goal-celebration-title"));
        title->setWordWrap(true);
        texts->addWidget(title);
        row->addLayout(texts, 1);
        row->addWidget(new CelebrationSparkles(card), 0, Qt::AlignVCenter);
        card->contentLayout()->addLayout(row);
        layout.addWidget(card);
    }
}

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
    grid->setPanels({starterPanel_, duePanel_, goalsPanel_, signalsPanel_, accountPanel_});
    layout->addWidget(grid);
    auto* strip = progressPanel(dashboard, content);
    progressPanel_ = strip;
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

QWidget* TodayView::starterPanel(QWidget* parent) {
    auto* panel = new TodayStarterPanel(model_.planning(), parent);
    connect(panel, &TodayStarterPanel::openRoutinesRequested, this,
            [this] { openDestination_(RootDestination::routines); });
    connect(panel, &TodayStarterPanel::openToolsRequested, this, [this] { openDestination_(RootDestination::tools); });
    return panel;
}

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

TodayResetsPanel* TodayView::makeResetsPanel(QWidget* parent) {
    const auto& routines = model_.routines();
    const bool weekly = std::any_of(routines.begin(), routines.end(), [](const PlayerRoutine& routine) {
        return routine.cadence == RoutineCadence::weekly;
    });
    return new TodayResetsPanel(model_.now(), weekly, parent);
}

void TodayView::refreshTimers() {
    if (timersPanel_ == nullptr || compactColumn_ == nullptr) {
        return;
    }
    const LocalizedFormatter formatter;
    const auto rows = TodayDashboardRows::timerRows(model_.growTimers(), model_.now(), formatter);
    const auto values = timersPanel_->findChildren<PlainLabel*>(QStringLiteral("today-timer-value"));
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

void TodayView::toggleRoutine(const std::string& id) {
    if (model_.usesPreviewFixtures()) {
        TodayDashboardRows::togglePreviewRoutine(previewRoutines_, id);
    } else {
        expandedRoutineID_ = TodayDashboardRows::toggledExpansion(expandedRoutineID_, id);
    }
    scheduleRebuild();
}

void TodayView::logDeath(const DeathAttemptSuggestion& suggestion) {
    loggingDeathEventID_ = suggestion.deathEventID;
    scheduleRebuild();
    startDetached(todayLogDeathAttempt(model_, suggestion, QPointer<TodayView>(this), [this] {
        loggingDeathEventID_.reset();
        scheduleRebuild();
    }));
}

}  // namespace orvane
