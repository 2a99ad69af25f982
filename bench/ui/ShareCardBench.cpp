#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImageWriter>

#include "screens/sessions/ShareCardDrawing.h"

namespace orvane {
namespace {

// What a copy or save costs the GUI thread: drawing one card at 2400 x 1350
// and encoding it as PNG. Target: under 300 ms.
void BM_ShareCardRenderAndEncode(benchmark::State& state) {
    const ShareCardPayload payload{ShareCardKind::PersonalBest{"Phantom Muspah", 83, {}}, "Iron Orvane", true,
                                   ShareCardAppearance::dark};
    for (auto _ : state) {
        const QImage image = renderShareCard(payload, QDate::currentDate());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image)) {
            state.SkipWithError("PNG encoding failed");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel("target < 300 ms");
}
BENCHMARK(BM_ShareCardRenderAndEncode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
