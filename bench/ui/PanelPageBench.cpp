/*
 * Measures how long a grid of themed panels takes to render into an in-memory image, with the page
 * built and shown once before timing starts.
 */
#include <benchmark/benchmark.h>

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// A 1280 x 800 page of 30 shadowed panels, repainted in full. Target: under 8 ms.
void BM_RepaintPageOfThirtyPanels(benchmark::State& state) {
    QWidget page;
    OrvaneTheme::applyScheme(&page, true);
    auto* grid = new QGridLayout(&page);
    for (int i = 0; i < 30; ++i) {
        // Every third panel is raised, ten in all, and only panel 4 gets true for the second
        // argument.
        auto* panel =
            new OrvanePanel(i % 3 == 0 ? OrvaneSurfaceRole::raised : OrvaneSurfaceRole::standard, i == 4, true);
        panel->contentLayout()->addWidget(
            new PlainLabel(QStringLiteral("Panel %1").arg(i), TextStyle::bodyEmphasis, ColorToken::textPrimary));
        // Six columns by five rows: panel 29 lands in row 4, column 5.
        grid->addWidget(panel, i / 6, i % 6);
    }
    page.resize(1280, 800);
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.show();
    QImage target(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        page.render(&painter);
        // Ends painting before the pixels are handed to DoNotOptimize.
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_RepaintPageOfThirtyPanels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
