#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchAppModel.h"
#include "ui/CompactScrollerStyle.h"
#include "ui/OrvaneTheme.h"

// Painting needs a QApplication; without a display it uses the offscreen platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Styled as the application starts itself: its thin overlay scroll bars
    // and its scheme are what the player's screens paint.
    QApplication::setStyle(new orvane::CompactScrollerStyle);
    orvane::OrvaneTheme::applyApplicationScheme(true);
    // Measure steady-state paints, not fade-ins.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    orvane::bench::releaseSharedModels();
    benchmark::Shutdown();
    return 0;
}
