/*
 * Times repeated paints of an hourly series and its band into an in-memory image, with the data
 * and chart built once before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "ui/OrvaneTheme.h"
#include "ui/OrvaneTimeSeriesChart.h"

namespace orvane {
namespace {

// One full paint of the time-series chart holding 10,000 points and a band.
void BM_PaintTimeSeriesChartTenThousandPoints(benchmark::State& state) {
    std::vector<TimeSeriesPoint> points;
    std::vector<OrvaneTimeSeriesBandPoint> bands;
    const Instant start = std::chrono::system_clock::now() - std::chrono::hours(10'000);
    for (int i = 0; i < 10'000; ++i) {
        // A wave about 1,885 points long (2π × 300) between 750,000 and 1,250,000, plus a sawtooth
        // of 0 to 48,000 repeating every 17 points.
        const double value = 1'000'000 + 250'000 * std::sin(i / 300.0) + (i % 17) * 3'000.0;
        points.push_back({start + std::chrono::hours(i), value});
        bands.push_back({start + std::chrono::hours(i), value * 0.96, value * 1.03});
    }
    OrvaneTimeSeriesChart chart(std::move(points), std::move(bands), QStringLiteral("Price"));
    OrvaneTheme::applyScheme(&chart, true);
    chart.resize(800, 320);
    // Set before show(), so the chart gets its show handling without a window appearing.
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.show();
    QImage target(800, 320, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        chart.render(&painter);
        // Ends painting on the image before its pixels are read below.
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_PaintTimeSeriesChartTenThousandPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
