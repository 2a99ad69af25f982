#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "arena/ArenaFeedbackOverlay.h"
#include "arena/QtDrillTickTimer.h"
#include "arena/ReduceMotionSource.h"
#include "arena/models/ArenaActorLayer.h"
#include "arena/models/ArenaModelCache.h"
#include "arena/models/ArenaProjectileLayer.h"
#include "arena/scene/ArenaFeedbackBridge.h"
#include "arena/scene/ArenaPerformancePanelText.h"
#include "arena/scene/ArenaTileProbe.h"
#include "arena/scene/DrillArenaViewportSession.h"
#include "foundation/Executor.h"
#include "sim/CueAudioSink.h"
#include "sim/DrillSessionModel.h"

namespace orvane {

class ArenaViewportWidget;

// A launch-time diagnostic: one seeded drill played by an autopilot in a
// 1440 × 900 arena, restarted whenever it ends, with frame and update-pass
// figures in a panel and in an "arena-perf" log line every 5 s. It touches no
// store. The executors must outlive it.
class ArenaPerformanceHarness final : public QWidget {
    Q_OBJECT
public:
    // Driver and layers from ORVANE_ARENA_PERF_DRIVER and ORVANE_ARENA_PERF_LAYERS.
    ArenaPerformanceHarness(Executor& main, Executor& worker, QWidget* parent = nullptr);
    ArenaPerformanceHarness(DrillScenarioDefinition scenario, ArenaHarnessDriver driver, ArenaHarnessLayers layers,
                            Executor& main, Executor& worker, QWidget* parent = nullptr);
    ~ArenaPerformanceHarness() override;

    std::int64_t runCount() const { return run_.runCount; }
    const DrillSessionModel& session() const { return session_; }
    ArenaViewportWidget* glView() const { return view_; }
    // What the overlay draws until the next panel refresh.
    const ArenaOverlayEvents& shownOverlay() const { return hudOverlay_; }

private:
    struct SilentCues final : CueAudioSink {
        void playAlertSound(std::string_view) override {}
    };
    struct MotionOn final : ReduceMotionSource {
        bool reduceMotion() const override { return false; }
    };

    void drive(ArenaSceneController& controller, MonotonicInstant now);
    void refreshSnapshot(ArenaSceneController& controller);
    void applyAutopilot();
    void refreshHud();
    void showHud();
    void buildPanel();

    AwakeMonotonicClock clock_;
    QtDrillTickTimer timer_{clock_};
    SilentCues silence_;
    MotionOn motion_;
    DrillSessionModel session_;
    DrillArenaViewportSession viewportSession_{session_};
    ArenaPerformancePanelText::Run run_;
    ArenaViewportWidget* view_ = nullptr;
    std::unique_ptr<ArenaModelCache> cache_;
    std::unique_ptr<ArenaProjectileLayer> projectiles_;
    std::unique_ptr<ArenaActorLayer> actors_;
    ArenaFeedbackBridge feedback_;
    ArenaFeedbackOverlay overlay_;
    ArenaSceneController* controller_ = nullptr;

    // Written per frame; the panel and overlays copy them every 200 ms.
    ArenaOverlayEvents overlayEvents_;
    std::vector<ArenaTileProbe> probes_;
    std::int64_t projectileCount_ = 0;
    ArenaOverlayEvents hudOverlay_;
    std::vector<ArenaTileProbe> hudProbes_;
    std::optional<std::int64_t> lastSupplyTick_;
    std::optional<MonotonicInstant> lastLog_;

    QTimer autopilot_;
    QTimer hud_;
    QTimer timeline_;
    QWidget* panel_ = nullptr;
    std::array<QLabel*, 8> rows_{};
};

}  // namespace orvane
