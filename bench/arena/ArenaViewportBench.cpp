// Frame time of the empty arena at 1440 × 900: each iteration is one drawn and
// swapped frame of the real view. Run under Xvfb with the xcb platform; with
// Mesa's software rasteriser the figure is reported, never held to 60 fps.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "arena/ArenaViewport.h"
#include "arena/ArenaViewportWidget.h"
#include "arena/ReduceMotionSource.h"
#include "arena/scene/ArenaViewportSession.h"

namespace {

using namespace orvane;

// A still scene: the player stays on one tile, there are no healers, and moves and tags are
// ignored, so the session itself changes nothing between frames.
class BenchArenaSession final : public ArenaViewportSession {
public:
    const ArenaMap& map() const override { return arenaMap; }
    std::string title() const override { return "Empty arena"; }
    std::string statusMessage() const override { return {}; }
    TilePoint playerPosition() const override { return {10, 10}; }
    double fractionalTick() const override { return 0.0; }
    std::vector<DrillActorState> healerActors() const override { return {}; }
    void moveTo(TilePoint) override {}
    void tagActor(const std::string&) override {}

    ArenaMap arenaMap = ArenaMap::make(20, 20, {});
};

class BenchMotion final : public ReduceMotionSource {
public:
    bool reduceMotion() const override { return false; }
};

void ArenaEmptyFrame(benchmark::State& state) {
    // Session and motion are declared before the viewport that is given them, so they are
    // destroyed after it.
    BenchArenaSession session;
    BenchMotion motion;
    ArenaViewport viewport(session, motion);
    if (viewport.isUnavailable()) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    ArenaViewportWidget& view = *viewport.glView();
    viewport.resize(1440, 900);
    viewport.show();
    if (!QTest::qWaitForWindowExposed(&viewport)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    QSignalSpy frames(&view, &ArenaViewportWidget::frameDrawn);
    // Lets one frame pass before timing starts. A timeout here is not reported, since the loop
    // below has its own limit.
    frames.wait(10000);
    state.SetLabel(view.glRenderer().toStdString());
    for (auto _ : state) {
        const auto seen = frames.count();
        // With seen = 5 this ends once the count reaches 6. wait() also runs the event loop, which
        // the view needs in order to draw.
        while (frames.count() == seen) {
            if (!frames.wait(10000)) {
                state.SkipWithError("no frame within 10 s");
                return;
            }
        }
    }
    // The view's own frame statistics, reported beside the time the benchmark library measures for
    // each iteration.
    const auto summary = view.frameStats().frames.summary();
    state.counters["frame_avg_ms"] = summary.averageMilliseconds;
    state.counters["frame_p95_ms"] = summary.p95Milliseconds;
}
BENCHMARK(ArenaEmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

int main(int argc, char** argv) {
    // Qt needs this attribute set before the application object exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Widgets need a live QApplication, hence a main of its own here. Built first, it takes Qt's
    // options out of argv before the benchmark library parses the rest.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
