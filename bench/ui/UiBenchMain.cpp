#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchAppModel.h"

// Painting needs a QApplication; without a display it uses the offscreen platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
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
