/*
 * Runs a drill's screen from construction to teardown: it reacts to being shown and hidden, gets
 * the 3D models loaded, routes keys and buttons to the session, and saves results. Showing the
 * screen starts a preset reload and prepareArena, which leads through arenaPrepared to
 * showArenaView, where hooks tie the view to the stage, the session and the overlay. Work that
 * waits runs in detached coroutines, which hold a weak pointer to alive_ and call back only while
 * the screen exists. The counter preparation_ separates the current model load from outdated ones.
 */
#include "practice/DrillPracticeScreen.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "arena/models/ArenaActorLayer.h"
#include "arena/models/ArenaProjectileStyle.h"
#include "features/practice/DrillArenaPreparation.h"
#include "features/practice/DrillLoadoutChoice.h"
#include "features/practice/DrillScreenTexts.h"
#include "features/practice/DrillTrainerSettings.h"
#include "practice/InventoryPanel.h"
#include "practice/PrayerBookPanel.h"
#include "ui/OrvaneButton.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// Parameters are taken by value because the coroutine needs its own copies while suspended, when
// the caller's may be gone.
Task<void> runDrillArenaPreparation(std::weak_ptr<bool> alive, DrillArenaResources::Prewarm prewarm,
                                    std::vector<std::string> names,
                                    std::function<void(std::vector<std::string>)> done) {
    auto load = prewarm(std::move(names));
    const auto errors = co_await load;
    // The callback captures the screen's this pointer, so it must not run once the screen is
    // destroyed; lock() gives null when alive_ has gone.
    if (!alive.lock()) {
        co_return;
    }
    std::vector<std::string> failed;
    // Only the names are passed on, without the error details; an empty list means that nothing
    // failed.
    for (const auto& [name, error] : errors) {
        failed.push_back(name);
    }
    done(std::move(failed));
}

// An empty optional passed to done means the drill was stored, a text means it was not. An
// exception from the call or from the wait is turned into such a text, so saveFinished handles
// both kinds of failure alike.
Task<void> runDrillSave(std::weak_ptr<bool> alive, DrillScreenModel& model, SimResult result,
                        std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> failure;
    try {
        auto save = model.saveDrillAndReview(std::move(result));
        failure = co_await save;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (alive.lock()) {
        done(std::move(failure));
    }
}

Task<void> runDrillPresetReload(std::weak_ptr<bool> alive, DrillScreenModel& model,
                                std::optional<std::string> profileID, std::function<void()> done) {
    auto reload = model.reloadPresets(std::move(profileID));
    co_await reload;
    if (alive.lock()) {
        done();
    }
}

}  // namespace

// The stage is built from the member arena_, because the parameter of nearly the same name has
// been moved from by then. This relies on arena_ being declared before stage_ in the class.
DrillPracticeScreen::DrillPracticeScreen(DrillScreenModel& model, DrillSessionModel& session, UserDefaults& defaults,
                                         DrillArenaResources arena, DrillArenaViewFactory& arenaViews,
                                         JadClientRuntimeHost& jadHost, QWidget* parent)
    : QWidget(parent),
      model_(model),
      session_(session),
      defaults_(defaults),
      arena_(std::move(arena)),
      arenaViews_(arenaViews),
      jadHost_(jadHost),
      clientRuntime_(DrillScreenTexts::isClientRuntime(session.scenario().slug)),
      stage_(std::make_unique<DrillArenaStage>(arena_.models, arena_.factory)) {
    setObjectName(QStringLiteral("tools.practice.drillScreen"));
    setFocusPolicy(Qt::StrongFocus);
    overlay_.library = arena_.sprites;
    itemStatsByID_ = DrillLoadoutChoice::itemStatsByID(model_.itemStats());
    presets_ = model_.presets();

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    // The shortcuts below dereference play_ and step_, which stay null in the client variant, so
    // it has to return before them.
    if (clientRuntime_) {
        buildClientVariant(column_);
        return;
    }
    buildArenaVariant(column_);

    sessionConnection_ = session_.changed.connect([this](DrillSessionModel::Field field) { sessionChanged(field); });
    // The screen works from its own copies of the presets and item stats, so they are renewed
    // before the refreshes run.
    modelConnection_ = model_.changed().connect([this] {
        loadInventoryItems();
        presets_ = model_.presets();
        itemStatsByID_ = DrillLoadoutChoice::itemStatsByID(model_.itemStats());
        refreshLoadoutRow();
        refreshTransport();
    });
    defaultsConnection_ = defaults_.changed().connect([this](const std::string& key) {
        // A change made while the screen is hidden can be passed over, since appear() reads the
        // setting again.
        if (key == DrillTrainerSettings::audioCuesKey && shown_) {
            session_.setAudioCuesEnabled(DrillTrainerSettings::audioCues(defaults_));
        }
    });

    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    space->setContext(Qt::WidgetWithChildrenShortcut);
    // Otherwise a held space bar would flip between play and pause at each key repeat.
    space->setAutoRepeat(false);
    connect(space, &QShortcut::activated, this, [this] {
        if (play_->isEnabled()) {
            togglePlay();
        }
    });
    auto* right = new QShortcut(QKeySequence(Qt::Key_Right), this);
    right->setContext(Qt::WidgetWithChildrenShortcut);
    // Auto-repeat stays on for this key, so holding it keeps stepping while the Step button is
    // enabled.
    connect(right, &QShortcut::activated, this, [this] {
        if (step_->isEnabled()) {
            stepOnce();
        }
    });
}

DrillPracticeScreen::~DrillPracticeScreen() {
    // Tasks still under way find the screen gone. The stage goes before the
    // arena view, whose scene controller it refers to.
    *alive_ = false;
}

// Negative and too large indexes give null, and so does any index in the client variant, where
// speeds_ stays empty.
OrvaneButton* DrillPracticeScreen::speedButton(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < speeds_.size() ? speeds_[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

void DrillPracticeScreen::setPostDrillReview(std::optional<PostDrillReviewSummary> review) {
    if (review == postDrillReview_) {
        return;
    }
    postDrillReview_ = std::move(review);
    if (!clientRuntime_) {
        // The old panel is deleted and its pointer cleared before the refresh, so nothing called
        // from there can meet a dangling postDrill_.
        delete postDrill_;
        postDrill_ = nullptr;
        refreshReviewPanels();
    }
}

std::vector<std::string> DrillPracticeScreen::gearModelNames() const {
    return DrillLoadoutChoice::gearModelNames(
        DrillLoadoutChoice::selectedPreset(presets_, session_.selectedLoadoutPresetID()), itemStatsByID_);
}

void DrillPracticeScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when the window is minimised or
    // restored; they neither pause the drill nor reload the arena. The shown_ flag keeps appear()
    // and disappear() strictly alternating.
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        appear();
    }
}

void DrillPracticeScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous() && shown_) {
        shown_ = false;
        disappear();
    }
}

// A drill opened while the pack was still loading gets its supply icons once the items are read.
void DrillPracticeScreen::loadInventoryItems() {
    // The panel is filled once: it is left alone when it has items, and an empty list from the
    // model leaves it waiting for the next model change or appearance.
    if (inventory_ == nullptr || inventory_->hasItems()) {
        return;
    }
    if (auto items = model_.items(); !items.empty()) {
        inventory_->setItems(DrillLoadoutChoice::itemsByID(items));
    }
}

void DrillPracticeScreen::appear() {
    loadInventoryItems();
    session_.setAudioCuesEnabled(DrillTrainerSettings::audioCues(defaults_));
    if (clientRuntime_) {
        session_.pause();
        session_.setArenaOwnsAudioCues(false);
        return;
    }
    session_.setArenaOwnsAudioCues(true);
    stage_->attachAudio(std::make_unique<ArenaAudioCues>(defaults_, arena_.soundRoot, arena_.playSound));
    // The screen shows the presets it already has until the reload ends, then copies the new ones
    // and refreshes the row.
    startDetached(runDrillPresetReload(alive_, model_, model_.activeProfileID(), [this] {
        presets_ = model_.presets();
        refreshLoadoutRow();
    }));
    prepareArena();
}

void DrillPracticeScreen::disappear() {
    session_.pause();
    session_.setArenaOwnsAudioCues(false);
    // A preparation still loading is moot now; the next appearance starts another.
    ++preparation_;
}

void DrillPracticeScreen::prepareArena() {
    // Each load carries its own number. The first appearance uses 1, hiding raises the counter to
    // 2, and the next appearance uses 3, so a late result numbered 1 no longer matches and is
    // dropped.
    const std::uint64_t generation = ++preparation_;
    arenaReady_ = false;
    // A view made before stays (the stage's layers live in its scene) and
    // shows again once the models are in.
    viewportStack_->setCurrentWidget(loadingView_);
    refreshTransport();

    const auto& byKind = ArenaActorLayer::modelNameByKind();
    const std::vector<std::string> projectiles{std::string(projectileModelName(ArenaProjectileStyle::magic)),
                                               std::string(projectileModelName(ArenaProjectileStyle::ranged))};
    const std::vector<std::string> gear = gearModelNames();
    // The same list is built twice, without and with the loadout's gear. Only the longer one is
    // loaded; the shorter one lets arenaPrepared tell models the drill itself needs from mere gear
    // when it reports failures.
    const std::vector<std::string> required = DrillArenaPreparation::modelNames(
        session_.scenario().actors, byKind, ArenaActorLayer::playerModelName, {}, projectiles);
    std::vector<std::string> names = DrillArenaPreparation::modelNames(
        session_.scenario().actors, byKind, ArenaActorLayer::playerModelName, gear, projectiles);
    // With no loader set there is nothing to wait for, so the arena counts as prepared at once and
    // without failures.
    if (!arena_.prewarm) {
        arenaPrepared(generation, {}, gear, required);
        return;
    }
    startDetached(runDrillArenaPreparation(alive_, arena_.prewarm, std::move(names),
                                           [this, generation, gear, required](std::vector<std::string> failed) {
                                               arenaPrepared(generation, failed, gear, required);
                                           }));
}

void DrillPracticeScreen::arenaPrepared(std::uint64_t generation, const std::vector<std::string>& failed,
                                        const std::vector<std::string>& gear,
                                        const std::vector<std::string>& required) {
    if (generation != preparation_) {
        return;
    }
    unavailableNote_ =
        ArenaActorLayer::unavailableNote(ArenaActorLayer::unmappedKinds(session_.scenario().actors),
                                         DrillArenaPreparation::reportedFailures(failed, gear, required));
    refreshNote();
    arenaReady_ = true;
    showArenaView();
    refreshTransport();
}

void DrillPracticeScreen::showArenaView() {
    if (arenaView_ != nullptr) {
        viewportStack_->setCurrentWidget(arenaView_);
        return;
    }
    DrillArenaViewHooks hooks;
    // The gear is looked up when the controller arrives, not when the hook is made, so the avatar
    // starts with the loadout selected at that moment.
    hooks.controllerReady = [this](ArenaSceneController& controller) { stage_->attach(controller, gearModelNames()); };
    hooks.frame = [this](ArenaSceneController& controller, MonotonicInstant now) {
        // The instant is kept for paintOverlay, so the overlay is drawn for the same moment the
        // stage was last driven to. Before the first frame there is none, and the overlay paints
        // nothing.
        lastFrame_ = now;
        stage_->drive(session_, controller, now);
    };
    hooks.paintOverlay = [this](QPainter& painter, QSizeF size, const ArenaSceneController& controller) {
        if (lastFrame_) {
            overlay_.paint(painter, size, stage_->feedback().overlay(), *lastFrame_, controller.reduceMotion());
        }
    };
    // The view is made without a parent; adding it to the stack gives it one. It is made only
    // once, and later appearances reuse it.
    arenaView_ = arenaViews_.makeArenaView(session_, std::move(hooks), nullptr);
    viewportStack_->addWidget(arenaView_);
    viewportStack_->setCurrentWidget(arenaView_);
}

void DrillPracticeScreen::keyPressEvent(QKeyEvent* event) {
    if (clientRuntime_) {
        event->ignore();
        return;
    }
    // The bindings are read at each key press, so an edit in the preferences applies to the very
    // next key.
    const JadTrainerKeyBindings keys = DrillTrainerSettings::keys(defaults_);
    const std::string text = event->text().toStdString();
    if (!text.empty() && session_.handleKey(text, keys.magic, keys.ranged, keys.off)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DrillPracticeScreen::applyLoadout() {
    const auto preset = DrillLoadoutChoice::selectedPreset(presets_, session_.selectedLoadoutPresetID());
    // Before the arena view exists the stage may have no actors. The gear is not lost then,
    // because the controllerReady hook passes it on; the prayer bonus is set in either case.
    if (ArenaActorLayer* actors = stage_->actors()) {
        actors->setGearModelNames(DrillLoadoutChoice::gearModelNames(preset, itemStatsByID_));
    }
    session_.setPrayerBonus(DrillLoadoutChoice::prayerBonus(preset, itemStatsByID_));
}

void DrillPracticeScreen::togglePlay() {
    if (session_.isPlaying()) {
        session_.pause();
    } else {
        session_.play();
    }
}

void DrillPracticeScreen::stepOnce() { session_.stepOnce(); }

void DrillPracticeScreen::chooseSpeed(int index) {
    const auto& speeds = DrillPracticeSpeed::allCases();
    if (index < 0 || static_cast<std::size_t>(index) >= speeds.size()) {
        return;
    }
    // The same speed notifies nobody, but a running loop restarts either way.
    session_.setPracticeSpeed(speeds[static_cast<std::size_t>(index)]);
}

void DrillPracticeScreen::restart() {
    session_.restart();
    stage_->restartDrill();
    saveGate_.restarted();
    // Both sets are emptied before the prayer book is told, so it finds them already clear. The
    // book is null in the client variant.
    activePrayers_.clear();
    nonOverheadDrainSet_.clear();
    if (prayerBook_ != nullptr) {
        prayerBook_->setsReplaced();
    }
    refreshDrainNote();
    refreshTransport();
}

void DrillPracticeScreen::saveResult() {
    const auto profileID = model_.activeProfileID();
    if (!profileID || !saveGate_.canSave(true, session_.state().review)) {
        return;
    }
    // The review is copied at the press because the session may move on or be restarted while the
    // save is under way. The gate is later told about this copy, not about whatever the session
    // holds by then.
    const DrillReview pressed = session_.state().review;
    SimResult result = session_.makePersistedResult(*profileID);
    // The gate and the status message are set before the task starts; set afterwards, they could
    // overwrite the outcome of a save that finishes at once.
    saveGate_.began();
    session_.setStatusMessage(DrillScreenTexts::saving);
    refreshTransport();
    startDetached(runDrillSave(alive_, model_, std::move(result), [this, pressed](std::optional<std::string> failure) {
        saveFinished(pressed, failure);
    }));
}

void DrillPracticeScreen::saveFinished(const DrillReview& pressed, const std::optional<std::string>& failure) {
    if (failure) {
        saveGate_.failed();
        session_.setStatusMessage(DrillScreenTexts::notSavedText(*failure));
    } else {
        saveGate_.stored(pressed);
        session_.setStatusMessage(DrillScreenTexts::saved);
    }
    refreshTransport();
}

}  // namespace orvane
