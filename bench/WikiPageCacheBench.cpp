// The wiki page cache from disk: a cached load of a large page over a full
// index (each load rewrites the index once), and one eviction pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "features/wiki/WikiPageCache.h"
#include "foundation/SystemClock.h"

namespace {

using namespace orvane;

// Answers every request with one page of `bodyBytes`.
class FixedPageTransport final : public HTTPTransport {
public:
    explicit FixedPageTransport(std::size_t bodyBytes)
        : reply_(R"({"parse":{"title":"Page","text":{"*":")" + std::string(bodyBytes, 'x') + R"("}}})") {}
    HTTPTransportResponse send(const HTTPRequest&) override { return HTTPTransportResponse(reply_, 200, {}); }

private:
    std::string reply_;
};

std::string page(int number) { return "https://oldschool.runescape.wiki/w/Page_" + std::to_string(number); }

// 400 entries: 200 unpinned and 200 pinned, so none is evicted. Built once
// per process (600 index rewrites, each waiting for the disk) and copied for
// each repetition, so every repetition starts from the same files.
struct FullWikiCacheFolder {
    FullWikiCacheFolder() : path(bench::benchFolder("wiki-full-index")) {
        WikiPageCache cache(path, std::make_shared<FixedPageTransport>(64), "bench", std::make_shared<SystemClock>());
        for (int number = 0; number < 400; ++number) {
            cache.loadPage("Page", page(number));
            if (number % 2 == 0) {
                cache.setPinned(page(number), true);
            }
        }
    }
    ~FullWikiCacheFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

const std::filesystem::path& fullWikiCacheFolder() {
    static const FullWikiCacheFolder folder;
    return folder.path;
}

void BM_WikiCachedLoadOfAOneMegabytePage(benchmark::State& state) {
    const auto folder = bench::benchFolder("wiki-load");
    std::filesystem::copy(fullWikiCacheFolder(), folder, std::filesystem::copy_options::recursive);
    WikiPageCache cache(folder, std::make_shared<FixedPageTransport>(1 << 20), "bench",
                        std::make_shared<SystemClock>());
    cache.loadPage("Page", page(0), true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.loadPage("Page", page(0)));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WikiCachedLoadOfAOneMegabytePage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p95", [](const std::vector<double>& values) {
        auto sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<std::size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
    });

void BM_WikiEvictionPassAtTwoHundredAndOne(benchmark::State& state) {
    const auto folder = bench::benchFolder("wiki-evict");
    auto transport = std::make_shared<FixedPageTransport>(64);
    WikiPageCache cache(folder, transport, "bench", std::make_shared<SystemClock>());
    for (int number = 0; number < 200; ++number) {
        cache.loadPage("Page", page(number));
    }
    int next = 200;
    for (auto _ : state) {
        state.PauseTiming();
        // A 201st unpinned entry without a pass of its own: hold one page
        // pinned while the new one is stored, then let it go.
        const std::string held = page(next - 1);
        cache.setPinned(held, true);
        cache.loadPage("Page", page(next));
        cache.setPinned(held, false);
        state.ResumeTiming();
        cache.evictUnpinnedEntriesIfNeeded();
        ++next;
    }
    std::filesystem::remove_all(folder);
}
// Sixty passes hold the figure; each untimed set-up between them rewrites the
// index three times, which made the default count take over half a minute.
BENCHMARK(BM_WikiEvictionPassAtTwoHundredAndOne)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
