/*
 * Plays a fixed drill over and over in an arena viewport and measures how well it renders. Three
 * activities share the session: the viewport's frame callback updates the enabled layers and now
 * and then takes a snapshot of the statistics, a 40 ms timer plays the drill, and a 200 ms timer
 * copies the latest snapshot into the text panel and logs it every few seconds. The scene
 * controller arrives only once the viewport is ready, so code outside the frame callback checks
 * for it.
 */
#include "practice/ArenaPerformanceHarness.h"

#include <chrono>
#include <cstdlib>

#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QPainter>
#include <QVBoxLayout>

#include "arena/ArenaFovProbeOverlay.h"
#include "arena/ArenaViewportWidget.h"
#include "arena/scene/ArenaFovParityProbe.h"
#include "arena/scene/ArenaPerformanceAutopilot.h"
#include "features/practice/ArenaHarnessScenario.h"
#include "features/practice/ArenaPlayerComposer.h"

// Defined beside the viewport, which logs its dropped frames there.
Q_DECLARE_LOGGING_CATEGORY(lcArenaPerformance)

namespace orvane {

namespace {

constexpr int harnessWidth = 1440;
constexpr int harnessHeight = 900;
// At 100 frames a second this takes a snapshot about every twentieth frame, which keeps the cost
// of summaries and entity counting out of most frames.
constexpr double harnessSnapshotSeconds = 0.2;

// Keeps an unset variable apart from one set to an empty string: the first gives nullopt, the
// second an empty view.
std::optional<std::string_view> harnessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

// Counts the entity itself and all its descendants, so a root with two childless children gives 3.
std::int64_t harnessEntityCount(const ArenaEntity& entity) {
    std::int64_t count = 1;
    for (const auto& child : entity.children()) {
        count += harnessEntityCount(*child);
    }
    return count;
}

QString harnessText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Takes the frame driver and the enabled layers from the environment and the drill from the fixed
// scenario, then hands over to the full constructor.
ArenaPerformanceHarness::ArenaPerformanceHarness(Executor& main, Executor& worker, QWidget* parent)
    : ArenaPerformanceHarness(
          ArenaHarnessScenario::scenario(), arenaHarnessDriverFrom(harnessEnvironment("ORVANE_ARENA_PERF_DRIVER")),
          ArenaHarnessLayers::parse(harnessEnvironment("ORVANE_ARENA_PERF_LAYERS")), main, worker, parent) {}

ArenaPerformanceHarness::ArenaPerformanceHarness(DrillScenarioDefinition scenario, ArenaHarnessDriver driver,
                                                 ArenaHarnessLayers layers, Executor& main, Executor& worker,
                                                 QWidget* parent)
    : QWidget(parent),
      session_(std::move(scenario), ArenaHarnessScenario::seed, ArenaHarnessScenario::hitpointsLevel,
               ArenaHarnessScenario::prayerLevel, ArenaHarnessScenario::prayerBonus, false, clock_, timer_, silence_) {
    // Describes the run for the panel and the log; runCount goes up each time the autopilot
    // restarts the drill.
    run_ = {
        .slug = session_.scenario().slug, .seed = session_.seed(), .runCount = 1, .driver = driver, .layers = layers};
    setAccessibleName(QStringLiteral("arena-performance-harness"));
    setObjectName(QStringLiteral("arena-performance-harness"));
    // A fixed size keeps the rendered area the same from run to run, so figures can be compared.
    setFixedSize(harnessWidth, harnessHeight);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    view_ = new ArenaViewportWidget(viewportSession_, motion_, this);
    view_->setGeometry(0, 0, harnessWidth, harnessHeight);
    // Mouse input passes the viewport by, so only the autopilot plays.
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cache_ = ArenaModelCache::overApplicationResources(main, worker, view_->resourceFactory());
    projectiles_ = std::make_unique<ArenaProjectileLayer>(*cache_, view_->resourceFactory());
    // Runs once the viewport has its scene. Until then controller_ and actors_ stay null, which
    // drive() and the cleanup code allow for.
    view_->onControllerReady = [this](ArenaSceneController& controller) {
        controller_ = &controller;
        // Figures from different GL stacks are never comparable blind.
        qCInfo(lcArenaPerformance, "arena-gl renderer=%s", qUtf8Printable(view_->glRenderer()));
        actors_ = std::make_unique<ArenaActorLayer>(*cache_, ArenaPlayerComposer::defaultKitModelNames());
    };
    view_->setOnFrame([this](ArenaSceneController& controller, MonotonicInstant now) { drive(controller, now); });
    // Paints the copies made by showHud(), not the live values, so the overlay and probe marks
    // change at the panel's pace of 200 ms.
    view_->paintOverlay = [this](QPainter& painter) {
        const QSizeF size(view_->size());
        overlay_.paint(painter, size, hudOverlay_, clock_.now(), false);
        ArenaFovProbeOverlay::paint(painter, size, hudProbes_);
    };
    if (driver == ArenaHarnessDriver::timeline) {
        // A zero-interval timer asking for a frame stands in for an animation timeline.
        timeline_.setTimerType(Qt::PreciseTimer);
        timeline_.setInterval(0);
        connect(&timeline_, &QTimer::timeout, view_, qOverload<>(&QWidget::update));
        timeline_.start();
    }
    // Needs view_ to exist already, because filling the panel reads the viewport's frame
    // statistics.
    buildPanel();

    autopilot_.setInterval(40);
    connect(&autopilot_, &QTimer::timeout, this, &ArenaPerformanceHarness::applyAutopilot);
    hud_.setInterval(200);
    connect(&hud_, &QTimer::timeout, this, &ArenaPerformanceHarness::refreshHud);
    // The first figures are worth logging once a few seconds were recorded.
    lastLog_ = clock_.now();
    // The session starts before the timers, so the first autopilot pass finds it playing.
    session_.play();
    autopilot_.start();
    hud_.start();
}

ArenaPerformanceHarness::~ArenaPerformanceHarness() {
    autopilot_.stop();
    hud_.stop();
    timeline_.stop();
    // The callbacks capture this harness, so they are detached before anything they use is taken
    // down.
    view_->setOnFrame(nullptr);
    view_->paintOverlay = nullptr;
    // The layers' entities belong to the viewport's scene; let go of them first.
    if (controller_ != nullptr) {
        projectiles_->removeAll(*controller_);
    }
    // Deleted by hand while the members it was built on still exist; as a mere child widget it
    // would outlive viewportSession_ and motion_.
    delete view_;
}

// Runs for each frame. A layer left out of the run is not updated at all, so its cost disappears
// from the figures.
void ArenaPerformanceHarness::drive(ArenaSceneController& controller, MonotonicInstant now) {
    // The viewport has already sized the scene, placed the player and run the tile layer.
    const double tick = controller.renderFractionalTick();
    if (run_.layers.contains(ArenaHarnessLayers::actors) && actors_) {
        actors_->update(session_.state(), session_.rules(), tick, controller);
    }
    if (run_.layers.contains(ArenaHarnessLayers::projectiles)) {
        projectiles_->update(session_.state(), session_.rules(), tick, controller);
    }
    if (run_.layers.contains(ArenaHarnessLayers::feedback)) {
        feedback_.update(session_, controller, now);
        overlayEvents_ = feedback_.overlay();
    }
    // Counted from the session rather than the layer, so the number holds even with the projectile
    // layer switched off.
    projectileCount_ = static_cast<std::int64_t>(session_.pendingProjectiles().size());
    refreshSnapshot(controller);
}

void ArenaPerformanceHarness::refreshSnapshot(ArenaSceneController& controller) {
    ArenaFrameStatsRecorder& recorder = view_->frameStats();
    const auto now = recorder.lastDisplayTimestamp();
    // Nothing is taken before the first displayed frame or within 0.2 seconds of the last
    // snapshot.
    if (!now || *now - recorder.lastSnapshotTimestamp < harnessSnapshotSeconds) {
        return;
    }
    recorder.lastSnapshotTimestamp = *now;
    const glm::dvec2 viewport = controller.viewportSize();
    const auto first = recorder.firstDisplayTimestamp();
    // The whole snapshot is replaced, so the refresh rate, which is not measured here, is carried
    // over from the old one.
    recorder.snapshot = ArenaPerformanceSnapshot{
        .frames = recorder.frames.summary(),
        .updatePass = recorder.updatePass.summary(),
        .entityCount = harnessEntityCount(*controller.root()),
        .actorCount = static_cast<std::int64_t>(session_.state().actors.size()),
        .projectileCount = projectileCount_,
        .viewportSize = viewport,
        .displayRefreshHertz = recorder.snapshot.displayRefreshHertz,
        .recordedSeconds = first ? std::max(0.0, *now - *first) : 0.0,
    };
    probes_ = ArenaFovParityProbe::probe(controller, viewport);
}

// Called every 40 ms. A finished drill is cleared and started again, so the run goes on until the
// harness is destroyed.
void ArenaPerformanceHarness::applyAutopilot() {
    const DrillState& state = session_.state();
    if (state.review.ended) {
        feedback_.reset();
        overlayEvents_ = {};
        if (controller_ != nullptr) {
            projectiles_->removeAll(*controller_);
        }
        ++run_.runCount;
        // Tick numbers can repeat after a restart; a remembered one could block the first supply
        // of the new run.
        lastSupplyTick_.reset();
        session_.restart();
        session_.play();
        return;
    }
    // Each switch records a latency and a status line, so one queued answer is enough.
    if (const auto prayer = ArenaPerformanceAutopilot::overhead(state, session_.displayedOverhead())) {
        session_.setOverhead(*prayer);
    }
    // Allows at most one supply per tick, although several passes may fall within the same tick.
    // The tick is remembered only when a supply was used, so a pass without one leaves the next
    // free to ask again.
    if (lastSupplyTick_ != session_.state().tick) {
        if (const auto kind = ArenaPerformanceAutopilot::supply(session_.state())) {
            lastSupplyTick_ = session_.state().tick;
            session_.useSupply(*kind);
        }
    }
    // Resumes a session that stopped for a reason other than the drill's end, which the next pass
    // handles.
    if (!session_.isPlaying() && !session_.state().review.ended) {
        session_.play();
    }
}

void ArenaPerformanceHarness::buildPanel() {
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("arena-perf-panel"));
    panel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel_->setAttribute(Qt::WA_StyledBackground);
    panel_->setStyleSheet(QStringLiteral("#arena-perf-panel { background: rgba(0, 0, 0, 184); }"));
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(3);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(12);
    mono.setWeight(QFont::Medium);
    // The order must match the row numbers in showHud(), and there must be a name for every entry
    // of rows_.
    const char* names[] = {"header", "frame", "fps", "dropped", "update", "scene", "verdict", "fov"};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto* row = new QLabel(panel_);
        row->setTextFormat(Qt::PlainText);
        row->setFont(mono);
        row->setObjectName(QStringLiteral("arena-perf-") + QLatin1String(names[i]));
        row->setAccessibleName(row->objectName());
        row->setStyleSheet(QStringLiteral("color: white;"));
        layout->addWidget(row);
        rows_[i] = row;
    }
    rows_[7]->setStyleSheet(QStringLiteral("color: #32d2f5;"));
    panel_->move(12, 12);
    showHud();
}

void ArenaPerformanceHarness::refreshHud() {
    showHud();
    const MonotonicInstant now = clock_.now();
    // With the 200 ms timer, the line is written on the first refresh at least 5 seconds after the
    // previous one.
    if (!lastLog_ || now - *lastLog_ >= std::chrono::seconds(5)) {
        lastLog_ = now;
        const std::string line = ArenaPerformancePanelText::logLine(view_->frameStats().snapshot, run_,
                                                                    ArenaFovParityProbe::verdict(probes_));
        qCInfo(lcArenaPerformance, "%s", line.c_str());
    }
}

// Copies the latest snapshot, probes and overlay events into what is displayed, so panel and
// overlay change together.
void ArenaPerformanceHarness::showHud() {
    const ArenaPerformanceSnapshot& hud = view_->frameStats().snapshot;
    hudProbes_ = probes_;
    hudOverlay_ = overlayEvents_;
    using Text = ArenaPerformancePanelText;
    // The description carries the bare value, so a reader of the accessibility tree need not strip
    // the label.
    const auto valueRow = [&](std::size_t index, std::string_view label, const std::string& value) {
        rows_[index]->setText(harnessText(Text::label(label) + value));
        rows_[index]->setAccessibleDescription(harnessText(value));
    };
    rows_[0]->setText(harnessText(Text::header(run_)));
    valueRow(1, "frame", Text::frameValue(hud));
    valueRow(2, "fps", Text::fpsValue(hud));
    valueRow(3, "dropped", Text::droppedValue(hud));
    valueRow(4, "update", Text::updateValue(hud));
    valueRow(5, "scene", Text::sceneValue(hud, session_.state().tick));
    rows_[6]->setText(harnessText(Text::gateText(hud)));
    // Green when the snapshot passes the gate, orange when it does not.
    rows_[6]->setStyleSheet(Text::passesGate(hud) ? QStringLiteral("color: #30d158;")
                                                  : QStringLiteral("color: #ff9f0a;"));
    const std::string verdict = ArenaFovParityProbe::verdict(hudProbes_);
    rows_[7]->setText(harnessText(verdict));
    // Row texts change length, so the panel is fitted to them again after each refresh.
    panel_->adjustSize();
}

}  // namespace orvane
