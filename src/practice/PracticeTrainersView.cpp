/*
 * Shows either a running drill or the practice hub in one scrolling column, and swaps them when
 * the model's active session changes. A click on a scenario reaches launch, which only asks the
 * model to open a session; the session observer then calls sync, which clears the old page and
 * builds the new one. Closing a drill takes the same path back. While the hub is up, other
 * observers refresh just its recommendations, scenarios, history or warning. Those refreshes test
 * member pointers that clearPage resets, so they do nothing while a drill is shown.
 */
#include "practice/PracticeTrainersView.h"

#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QtAlgorithms>

#include <utility>

#include "arena/QtDrillTickTimer.h"
#include "arena/SoundPlayer.h"
#include "features/mistakes/PracticeRecommendationEngine.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "features/practice/PracticeHubModel.h"
#include "features/practice/PracticeHubRules.h"
#include "features/practice/PracticeTrainersModel.h"
#include "practice/PracticeScenarioGrid.h"
#include "screens/mistakes/PracticeNextPanel.h"
#include "screens/practice/FlickTrainerView.h"
#include "screens/practice/JadTrainerView.h"
#include "screens/practice/SolTrainerView.h"
#include "screens/practice/TrainerHistoryView.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// Holds a trainer's tick timer as a child object of the trainer, so the
// timer outlives everything the trainer's own destructor does.
class HubTrainerTimerHolder final : public QObject {
public:
    HubTrainerTimerHolder(std::unique_ptr<DrillTickTimer> timer, QObject* owner)
        : QObject(owner), timer_(std::move(timer)) {}
    DrillTickTimer& timer() { return *timer_; }

private:
    std::unique_ptr<DrillTickTimer> timer_;
};

// Takes the pointer by reference and nulls it, so the member can't be used between now and the
// deferred deletion. Hiding at once keeps the old widget from showing beside its replacement until
// then. A null pointer is left alone.
void discardHubWidget(QWidget*& widget) {
    if (widget != nullptr) {
        widget->hide();
        // Later: the widget may be running the signal that led here.
        widget->deleteLater();
        widget = nullptr;
    }
}

PlainLabel* hubCaption(const QString& text, QWidget* parent) {
    auto* label = new PlainLabel(text, TextStyle::caption, ColorToken::textSecondary, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

PracticeTrainersView::PracticeTrainersView(PracticeHubModel& model, Services services, QWidget* parent)
    : QWidget(parent),
      model_(model),
      practice_(model.practice()),
      services_(std::move(services)),
      catalogTitles_(DrillScenarioCatalog::catalogTitles(nullptr)) {
    setObjectName(QStringLiteral("tools.practice"));
    // Missing services get defaults, the clock first because the default timer factory captures
    // it. That capture is a shared pointer, so the clock lives at least as long as the factory
    // whose timers are built on it.
    if (!services_.clock) {
        services_.clock = std::make_shared<AwakeMonotonicClock>();
    }
    if (!services_.makeTimer) {
        services_.makeTimer = [clock = services_.clock] { return std::make_unique<QtDrillTickTimer>(*clock); };
    }
    if (!services_.audio) {
        services_.audio = std::make_shared<SoundPlayer>();
    }

    page_ = new QVBoxLayout(this);
    page_->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("tools.practice-scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(scroll);
    column->setObjectName(QStringLiteral("tools.practice-column"));
    column_ = new QVBoxLayout(column);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(16);
    // The stretch stays last: pages go in at index 0, above it, and it takes the spare height
    // below a short page.
    column_->addStretch(1);
    scroll->setWidget(column);
    page_->addWidget(scroll);

    // Remembers the list size the test hook last saw. The observer below tries the hook again only
    // when the size changes: going from 0 to 5 scenarios does, an edit that keeps 5 does not.
    hookScenarioCount_ = practice_.scenarios().size();
    connections_.push_back(practice_.activeSession.observe([this](const auto&) { sync(); }));
    connections_.push_back(practice_.scenarios.observe([this](const std::vector<DrillScenarioDefinition>& list) {
        refreshScenarios();
        refreshRecommendations();
        if (list.size() != hookScenarioCount_) {
            hookScenarioCount_ = list.size();
            if (isVisible()) {
                runTestHook();
            }
        }
    }));
    connections_.push_back(practice_.scenariosIssue.observe([this](const auto&) { refreshScenarios(); }));
    connections_.push_back(practice_.weaknessProfile.observe([this](const auto&) { refreshRecommendations(); }));
    connections_.push_back(practice_.weaknessIssue.observe([this](const auto&) { refreshRecommendations(); }));
    connections_.push_back(model_.changed().connect([this] {
        // The signal doesn't say what changed, so the results are compared with those last shown
        // and the history view is left alone when they match.
        if (history_ != nullptr) {
            auto results = model_.simResults();
            if (results != shownResults_) {
                shownResults_ = results;
                history_->setResults(std::move(results));
            }
        }
        refreshTrainingIssue();
    }));
    sync();
}

PracticeTrainersView::~PracticeTrainersView() {
    // Stops the observers first, so that no model change can call a refresh on widgets that are
    // being deleted.
    connections_.clear();
    // The trainers and the drill screen (also those waiting for a deferred
    // delete) go while the services they use are still here.
    if (QWidget* column = column_->parentWidget()) {
        qDeleteAll(column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }
}

void PracticeTrainersView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored; they neither reload nor run the hook.
    if (event->spontaneous()) {
        return;
    }
    // Only the model is touched, which outlives the page.
    startDetached([](PracticeHubModel& model) -> Task<void> {
        // The model arrives as a parameter because a coroutine's frame keeps its parameters,
        // whereas captures belong to the lambda object, which is gone after this statement. The
        // change is announced once both loads are done.
        auto results = model.loadSimResults();
        co_await results;
        auto weakness = model.loadWeaknessProfile();
        co_await weakness;
        model.announceChange();
    }(model_));
    runTestHook();
}

void PracticeTrainersView::runTestHook() {
    const auto scenario = PracticeHubRules::testHookScenario(model_.userDefaults(), practice_.scenarios(),
                                                             practice_.activeSession() != nullptr);
    if (!scenario) {
        return;
    }
    // Consumed before the launch, so a show or list change that the launch sets off doesn't find
    // the same request waiting.
    PracticeHubRules::consumeTestHook(model_.userDefaults());
    launch(*scenario);
}

// Reads the skill levels and the sound setting afresh at each launch, so a change takes effect
// with the next drill. No widget is touched here; the switch to the drill page follows from the
// session observer.
void PracticeTrainersView::launch(const DrillScenarioDefinition& scenario) {
    const auto levels = PracticeHubRules::skillLevels(model_.currentSnapshot());
    const bool audioCues = PracticeHubRules::audioCuesEnabled(model_.userDefaults());
    practice_.openScenario(scenario, levels.hitpoints, levels.prayer, 0, audioCues);
}

// Compares what is shown with the model and rebuilds only on a mismatch, so repeated calls change
// nothing. A drill page is also replaced when another session object takes over while a drill is
// on screen.
void PracticeTrainersView::sync() {
    const auto& session = practice_.activeSession();
    if (session) {
        if (drillScreen_ == nullptr || session != shownSession_) {
            clearPage();
            buildDrill();
        }
        return;
    }
    if (hubColumn_ == nullptr) {
        clearPage();
        buildHub();
    }
}

// Discards whichever page is up. The raw pointers below refer to children of the hub, which die
// with it, so a new member that points into the hub must be reset here too.
void PracticeTrainersView::clearPage() {
    discardHubWidget(drillScreen_);
    shownSession_.reset();
    discardHubWidget(hubColumn_);
    hubLayout_ = nullptr;
    recommendations_ = nullptr;
    scenarioSection_ = nullptr;
    scenarioLayout_ = nullptr;
    scenarioBody_ = nullptr;
    grid_ = nullptr;
    history_ = nullptr;
    legacyLayout_ = nullptr;
    trainingIssue_ = nullptr;
}

void PracticeTrainersView::buildDrill() {
    shownSession_ = practice_.activeSession();
    // The callback holds the model and not this view. Calling it ends the session, which leads
    // through sync to clearPage and so discards the very screen whose button was clicked; the
    // deferred deletion lets that click finish first.
    auto close = [practice = &practice_] { practice->closeDrill(); };
    QWidget* parent = column_->parentWidget();
    drillScreen_ = services_.drillScreen ? services_.drillScreen(practice_, shownSession_, close, parent)
                                         : makeDrillStandIn(shownSession_, close);
    if (drillScreen_ == nullptr) {
        drillScreen_ = makeDrillStandIn(shownSession_, close);
    }
    column_->insertWidget(0, drillScreen_);
}

QWidget* PracticeTrainersView::makeDrillStandIn(std::shared_ptr<DrillSessionModel> session,
                                                std::function<void()> onBack) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, column_->parentWidget());
    panel->setObjectName(QStringLiteral("tools.practice.drill"));
    QVBoxLayout* stack = panel->contentLayout();
    stack->setSpacing(12);
    auto* back = new OrvaneButton(QStringLiteral("Back"), OrvaneButtonRole::secondary, true, panel);
    back->setObjectName(QStringLiteral("tools.practice.drill.back"));
    connect(back, &QAbstractButton::clicked, panel, [onBack = std::move(onBack)] { onBack(); });
    stack->addWidget(back, 0, Qt::AlignLeft);
    stack->addWidget(new OrvaneSectionHeader(toQString(session->scenario().title), {}, {}, panel));
    stack->addWidget(hubCaption(toQString(session->statusMessage()), panel));
    return panel;
}

// Fills the sections from top to bottom. Each member pointer is set before the refresh that uses
// it is called, because those methods return early on null and the section would stay empty. The
// column joins the page last, when it is complete.
void PracticeTrainersView::buildHub() {
    hubColumn_ = new QWidget(column_->parentWidget());
    hubColumn_->setObjectName(QStringLiteral("tools.practice.hub"));
    hubLayout_ = new QVBoxLayout(hubColumn_);
    hubLayout_->setContentsMargins(0, 0, 0, 0);
    hubLayout_->setSpacing(16);

    recommendations_ = new QWidget(hubColumn_);
    auto* recommendationsLayout = new QVBoxLayout(recommendations_);
    recommendationsLayout->setContentsMargins(0, 0, 0, 0);
    recommendationsLayout->setSpacing(16);
    hubLayout_->addWidget(recommendations_);
    refreshRecommendations();

    scenarioSection_ = new QWidget(hubColumn_);
    scenarioSection_->setObjectName(QStringLiteral("tools.practice.scenarios"));
    scenarioLayout_ = new QVBoxLayout(scenarioSection_);
    scenarioLayout_->setContentsMargins(0, 0, 0, 0);
    scenarioLayout_->setSpacing(12);
    scenarioLayout_->addWidget(new OrvaneSectionHeader(QStringLiteral("Arena drills"),
                                                       QStringLiteral("Tick-accurate prayer and movement drills"), {},
                                                       scenarioSection_));
    scenarioLayout_->addWidget(hubCaption(
        QStringLiteral("Pick a scenario to enter the interactive arena \u2014 real models, real prayer book, real orbs "
                       "and inventory. Legacy Sol / Flick trainers stay below."),
        scenarioSection_));
    hubLayout_->addWidget(scenarioSection_);
    refreshScenarios();

    // Kept as the baseline that the change handler compares with, and renewed on every hub build
    // since results may have arrived during a drill.
    shownResults_ = model_.simResults();
    history_ = new TrainerHistoryView(QStringLiteral("Practice history"), shownResults_, catalogTitles_, hubColumn_);
    hubLayout_->addWidget(history_);

    if (services_.keyBindingsEditor) {
        if (QWidget* editor = services_.keyBindingsEditor(model_.userDefaults(), hubColumn_)) {
            hubLayout_->addWidget(editor);
        }
    }

    auto* legacy = new QWidget(hubColumn_);
    legacy->setObjectName(QStringLiteral("tools.practice.legacy"));
    legacyLayout_ = new QVBoxLayout(legacy);
    legacyLayout_->setContentsMargins(0, 0, 0, 0);
    legacyLayout_->setSpacing(16);
    legacyLayout_->addWidget(new OrvaneSectionHeader(
        QStringLiteral("Legacy trainers"), QStringLiteral("Sol \u00B7 Flick \u00B7 classic Jad"), {}, legacy));
    addTrainers(legacy);
    hubLayout_->addWidget(legacy);
    // Runs after the trainers are added, as the banner is appended at the end of the layout and so
    // stands below them.
    refreshTrainingIssue();

    column_->insertWidget(0, hubColumn_);
}

void PracticeTrainersView::addTrainers(QWidget* parent) {
    // Each trainer gets its own timer, held by a placeholder object until
    // the trainer exists and then moved under it.
    const auto withTimer = [this](auto make) {
        auto* holder = new HubTrainerTimerHolder(services_.makeTimer(), nullptr);
        QWidget* trainer = make(holder->timer());
        holder->setParent(trainer);
        return trainer;
    };
    TrainerResultStore& store = model_.trainerResults();
    legacyLayout_->addWidget(withTimer([&](DrillTickTimer& timer) -> QWidget* {
        return new JadTrainerView(store, model_.userDefaults(), *services_.clock, timer, *services_.audio, parent);
    }));
    legacyLayout_->addWidget(withTimer(
        [&](DrillTickTimer& timer) -> QWidget* { return new SolTrainerView(store, *services_.clock, timer, parent); }));
    legacyLayout_->addWidget(withTimer([&](DrillTickTimer& timer) -> QWidget* {
        return new FlickTrainerView(store, *services_.clock, timer, *services_.audio, parent);
    }));
}

void PracticeTrainersView::refreshRecommendations() {
    if (recommendations_ == nullptr) {
        return;
    }
    auto* layout = static_cast<QVBoxLayout*>(recommendations_->layout());
    // Empties the layout from the front. Deleting a QLayoutItem doesn't delete its widget, so the
    // pointer is taken out first and the widget discarded on its own; it may be the panel whose
    // click is still running.
    while (QLayoutItem* item = layout->takeAt(0)) {
        QWidget* widget = item->widget();
        delete item;
        discardHubWidget(widget);
    }
    // A warning stands above the recommendations and doesn't replace them: the panel is built
    // either way from the profile at hand.
    if (const auto& issue = practice_.weaknessIssue()) {
        auto* banner = new OrvaneWarningBanner(QStringLiteral("Practice recommendations unavailable"),
                                               toQString(PracticeHubRules::recommendationsWarning(*issue)), false,
                                               recommendations_);
        banner->setObjectName(QStringLiteral("tools.practice.recommendationsWarning"));
        layout->addWidget(banner);
    }
    const auto recommendations =
        PracticeRecommendationEngine::build(practice_.weaknessProfile(), practice_.scenarios(), 3);
    layout->addWidget(new PracticeNextPanel(
        recommendations, [this](const DrillScenarioDefinition& scenario) { launch(scenario); }, recommendations_));
}

void PracticeTrainersView::refreshScenarios() {
    if (scenarioLayout_ == nullptr) {
        return;
    }
    if (scenarioBody_ != nullptr) {
        // Taken out of the layout now, because the deferred deletion would keep it there for a
        // while beside the new body.
        scenarioLayout_->removeWidget(scenarioBody_);
        discardHubWidget(scenarioBody_);
    }
    // grid_ is either null or the same widget as scenarioBody_, so it must be cleared for the
    // branch that makes no grid.
    grid_ = nullptr;
    const auto& scenarios = practice_.scenarios();
    if (scenarios.empty()) {
        EmptyStateContent empty;
        empty.title = QStringLiteral("No drill scenarios");
        empty.message = toQString(PracticeHubRules::noScenariosMessage(practice_.scenariosIssue()));
        empty.systemImage = QStringLiteral("tray");
        empty.contentIconSize = 72;
        scenarioBody_ = new OrvaneEmptyState(empty, scenarioSection_);
        scenarioBody_->setObjectName(QStringLiteral("tools.practice.noScenarios"));
    } else {
        grid_ = new PracticeScenarioGrid(
            scenarios, [this](const DrillScenarioDefinition& scenario) { launch(scenario); }, scenarioSection_);
        scenarioBody_ = grid_;
    }
    scenarioLayout_->addWidget(scenarioBody_);
}

void PracticeTrainersView::refreshTrainingIssue() {
    if (legacyLayout_ == nullptr) {
        return;
    }
    // An old banner goes first, whatever the new state, so a solved issue leaves none and a
    // repeated one doesn't stack up.
    if (trainingIssue_ != nullptr) {
        legacyLayout_->removeWidget(trainingIssue_);
        discardHubWidget(trainingIssue_);
    }
    if (const auto issue = model_.simResultsIssue()) {
        trainingIssue_ = new OrvaneWarningBanner(QStringLiteral("Training history unavailable"), toQString(*issue),
                                                 false, legacyLayout_->parentWidget());
        trainingIssue_->setObjectName(QStringLiteral("tools.practice.trainingIssue"));
        legacyLayout_->addWidget(trainingIssue_);
    }
}

}  // namespace orvane
