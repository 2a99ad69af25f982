#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "BareLabelsAnchor.h"
#include "screens/attempts/AttemptTrendCharts.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// A thousand attempts at a four-section encounter, each with every series.
AttemptTrendData thousandAttemptTrend() {
    AttemptTrendData data;
    data.summarySentence = "Best: wave 66 (attempt 977). Median up 2 waves over your last 10 attempts.";
    const char* sections[] = {"Waves 1–15", "Waves 16–30", "Waves 31–45", "Waves 46–60"};
    for (int i = 1; i <= 1000; ++i) {
        const std::string id = "attempt-" + std::to_string(i);
        const std::int64_t wave = 10 + (i * 37) % 57;
        data.waves.push_back({id, i, wave, 20.0 + i * 0.03});
        for (int s = 0; s < 4; ++s) {
            data.splits.push_back({id + "-" + std::to_string(s), i, sections[s], 300.0 + s * 60 - i * 0.05});
        }
        data.supplyEfficiency.push_back({id, i, 1.2 - i * 0.0004});
        data.prayerAccuracy.push_back({id, i, 0.6 + (i % 40) * 0.01});
    }
    for (int s = 0; s < 4; ++s) {
        data.deathWaves.push_back({std::to_string(s), sections[s], s * 15 + 1, s * 15 + 15, 40 + s * 13});
    }
    data.prayerByStyle = {{"magic", "Magic", 3'100, 3'600}, {"ranged", "Ranged", 2'900, 3'500}};
    return data;
}

// Building the five panels from fresh data and painting the grid once, as
// a reload of the attempts screen does.
void BM_RebuildAndPaintAttemptTrendChartsThousandAttempts(benchmark::State& state) {
    const AttemptTrendData data = thousandAttemptTrend();
    QImage target(1000, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        AttemptTrendCharts charts(data, 66, true);
        OrvaneTheme::applyScheme(&charts, true);
        charts.setAttribute(Qt::WA_DontShowOnScreen);
        charts.resize(1000, 900);
        charts.show();
        QPainter painter(&target);
        charts.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
    // Five panels of a title, a sentence and a chart's axis labels each.
    state.counters["anchor_bare_50_labels_ms"] = bench::bareLabelsFirstPaintMs(50, QSize(1000, 900));
}
BENCHMARK(BM_RebuildAndPaintAttemptTrendChartsThousandAttempts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
