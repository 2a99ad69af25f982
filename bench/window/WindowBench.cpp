// The application's real window, mapped under Xvfb over a player's store, as
// the player has it open while playing: Dink posts timed by the wall clock
// from their first byte to the 204 with Today or Sessions shown, and a click
// on each sidebar destination timed to the new page's first paint. Each
// prints its anchor from the same run: single-row SQLite transactions into a
// copy of the same store for the posts (and, to show what the road adds, raw
// transactions of the rows each post writes), a bare window with a label
// shown to its first paint for the clicks.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <time.h>
#include <unistd.h>

#include "../RawInsertAnchor.h"
#include "../RawPostWritesAnchor.h"
#include "../ui/BenchAppModel.h"
#include "../ui/StallProbe.h"
#include "app/ApplicationWindow.h"
#include "app/RootView.h"
#include "app/SidebarPanel.h"
#include "model/shell/DevAppShellModel.h"
#include "records/settings/AppSettingsKey.h"
#include "support/LoopbackClient.h"
#include "ui/CompactScrollerStyle.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBurstPosts = 500;
constexpr int kBlocks = 10;
// Bursts per case: the longest stall of one burst swings with what the
// machine runs meanwhile, so its median over bursts is given beside the worst.
constexpr int kBursts = 5;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void spinUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(600)) {
    const auto start = Clock::now();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (Clock::now() - start > limit) {
            throw std::runtime_error("the window did not get there in time");
        }
    }
}

using bench::StallProbe;

// The main thread's stall tracer: times each event the window's thread
// handles from the event loop (not those it handles inside another), and
// keeps the longest by wall clock and the heaviest by the thread's own
// processor time, each with what it was, so a stall names its cause and
// tells the application's work from the machine running something else.
// It also tallies the widgets painted (nested events included), so a post
// that repaints more than what it changed shows up by name.
class TracingApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Painted {
        int count = 0;
        double pixels = 0;
    };

    bool notify(QObject* receiver, QEvent* event) override {
        if (tracing_ && event->type() == QEvent::Paint) {
            tallyPaint(receiver, static_cast<const QPaintEvent&>(*event));
        }
        if (!tracing_ || depth_ > 0) {
            ++depth_;
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        ++depth_;
        const auto start = Clock::now();
        const double cpuStart = threadCpuMilliseconds();
        const auto type = event->type();
        const bool handled = QApplication::notify(receiver, event);
        const double ms = millisecondsSince(start);
        const double cpu = threadCpuMilliseconds() - cpuStart;
        --depth_;
        if (ms > longest_) {
            longest_ = ms;
            longestCpu_ = cpu;
            longestWhat_ = describe(receiver) + " event " + std::to_string(static_cast<int>(type));
        }
        if (cpu > heaviestCpu_) {
            heaviestCpu_ = cpu;
            heaviestWhat_ = describe(receiver) + " event " + std::to_string(static_cast<int>(type));
        }
        return handled;
    }

    void trace(bool on) { tracing_ = on; }
    // Forgets the longest and heaviest events (not the paint tally).
    void clear() {
        longest_ = 0;
        longestCpu_ = 0;
        longestWhat_.clear();
        heaviestCpu_ = 0;
        heaviestWhat_.clear();
    }
    void clearPaints() { painted_.clear(); }
    double longest() const { return longest_; }
    // The window thread's own processor time in that event: far below its
    // wall-clock time, the thread waited or the machine ran something else.
    double longestCpu() const { return longestCpu_; }
    const std::string& longestWhat() const { return longestWhat_; }
    double heaviestCpu() const { return heaviestCpu_; }
    const std::string& heaviestWhat() const { return heaviestWhat_; }
    const std::map<std::string, Painted>& painted() const { return painted_; }

    static double threadCpuMilliseconds() {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    }

private:
    void tallyPaint(QObject* receiver, const QPaintEvent& paint) {
        auto& tally = painted_[describe(receiver)];
        ++tally.count;
        for (const QRect& rect : paint.region()) {
            tally.pixels += static_cast<double>(rect.width()) * rect.height();
        }
    }
    // The receiver's class and name, and its parent's (a timer's owner).
    static std::string describe(QObject* receiver) {
        std::string what;
        for (int level = 0; receiver != nullptr && level < 2; ++level, receiver = receiver->parent()) {
            if (level > 0) {
                what += " in ";
            }
            what += receiver->metaObject()->className();
            if (!receiver->objectName().isEmpty()) {
                what += " '" + receiver->objectName().toStdString() + "'";
            }
        }
        return what.empty() ? std::string("nothing") : what;
    }

    bool tracing_ = false;
    int depth_ = 0;
    double longest_ = 0;
    double longestCpu_ = 0;
    std::string longestWhat_;
    double heaviestCpu_ = 0;
    std::string heaviestWhat_;
    std::map<std::string, Painted> painted_;
};

TracingApplication* tracer() { return static_cast<TracingApplication*>(QCoreApplication::instance()); }

// The application as main.cpp makes it, over a copy of a stored history (or
// a store holding only the profile), with the listener on a free port.
class LiveWindow {
public:
    LiveWindow(int storedEvents, RootDestination shown, const std::string& name = "window")
        : app_(name, storedEvents, 4, [](DevAppModelCollaborators& collaborators) {
              collaborators.listenerFactory = DinkConnectionController::httpServerFactory();
          }) {
        ::sync();
        port_ = testing::LoopbackClient::freePort();
        model().playerDatabase()->setSettingValue(std::to_string(port_),
                                                  std::string(AppSettingsKey::dinkListenerPort));
        shell_ = std::make_unique<DevAppShellModel>(model(), model().userDefaults().get());
        shell_->setWorkerExecutors(app_.worker(), app_.mainExecutor());
        window_ = std::make_unique<ApplicationWindow>(*shell_, shown);
        window_->resize(1440, 900);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) {
            throw std::runtime_error("the window was not mapped");
        }
        spinUntil([this] { return !model().isBootstrapping() && model().dinkConnection().isListening(); });
        if (model().launchIssue()) {
            throw std::runtime_error(*model().launchIssue());
        }
        settle();
    }
    ~LiveWindow() {
        window_.reset();
        shell_.reset();
    }
    LiveWindow(const LiveWindow&) = delete;
    LiveWindow& operator=(const LiveWindow&) = delete;

    // Lets start-up's reloads and first paints finish.
    void settle() { bench::turnEventLoopFor(std::chrono::milliseconds(1500)); }
    // Lets what a click started finish before the next one: a few frames for
    // deferred layout, then every job it gave the worker and what they post back.
    void settleAfter(std::uint64_t mark) {
        bench::turnEventLoopFor(std::chrono::milliseconds(300));
        app_.settle(mark);
    }
    std::uint64_t workerMark() const { return app_.worker().mark(); }

    DevAppModel& model() { return app_.model(); }
    RootView& root() { return *window_->rootView(); }
    // Brings the window over any other and lets its uncovered parts paint.
    void raise() {
        window_->raise();
        settle();
    }
    std::uint16_t port() const { return port_; }
    const fs::path& folder() const { return app_.folder(); }

private:
    bench::BenchAppModel app_;
    std::unique_ptr<DevAppShellModel> shell_;
    std::unique_ptr<ApplicationWindow> window_;
    std::uint16_t port_ = 0;
};

std::string postRequest(const std::string& token, const std::string& body) {
    return "POST /ingest/dink/" + token +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The widgets painted most during the bursts, by pixels, with their paints per post.
std::string mostPainted(const std::map<std::string, TracingApplication::Painted>& painted, double posts) {
    std::vector<std::pair<std::string, TracingApplication::Painted>> order(painted.begin(), painted.end());
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second.pixels > b.second.pixels; });
    std::string text;
    for (std::size_t i = 0; i < order.size() && i < 3; ++i) {
        char figures[64];
        std::snprintf(figures, sizeof figures, " (%.2f/post, %.0f kpx/post)", order[i].second.count / posts,
                      order[i].second.pixels / posts / 1000);
        text += (i > 0 ? "; " : "") + order[i].first + figures;
    }
    return text;
}

// Arguments: the page shown (0 Today, 1 Sessions), events already stored,
// clients posting at once. Each case posts kBursts bursts of kBurstPosts.
void IngestWithWindowOpen(benchmark::State& state) {
    const auto page = state.range(0) == 0 ? RootDestination::today : RootDestination::sessions;
    const int stored = static_cast<int>(state.range(1));
    const int clients = static_cast<int>(state.range(2));
    LiveWindow live(stored, page);
    bench::RawInsertAnchor anchor(live.folder() / "player.db", live.folder());
    bench::RawPostWritesAnchor postWrites(live.folder() / "player.db", live.folder());
    ::sync();
    const auto token = live.model().dinkConnection().token();
    auto posts = bench::PlayHistory::continuing(stored);
    std::vector<std::string> requests;
    for (int i = 0; i < kBursts * kBurstPosts; ++i) {
        requests.push_back(postRequest(token, posts.payload()));
    }

    std::vector<double> latencies;
    double seconds = 0;
    double mainThreadCpu = 0;
    // Per burst: the longest stall, and the longest event's wall and own time.
    std::vector<double> stalls;
    std::vector<double> longestEvents;
    std::vector<double> longestEventCpus;
    double heaviestCpu = 0;
    std::string heaviestWhat;
    std::string worstWhat;
    StallProbe probe;
    tracer()->clearPaints();
    std::atomic<bool> failed{false};
    for (auto _ : state) {
        std::mutex mutex;
        std::atomic<int> nextPost{0};
        for (int burst = 0; burst < kBursts; ++burst) {
            probe.restart();
            probe.stop();
            tracer()->clear();
            for (int block = 0; block < kBlocks; ++block) {
                // The anchors' rows while no post is under way.
                anchor.insertRows(kBurstPosts / kBlocks);
                postWrites.writePosts(kBurstPosts / kBlocks);
                const int end = burst * kBurstPosts + (block + 1) * kBurstPosts / kBlocks;
                std::atomic<int> running{clients};
                probe.start();
                tracer()->trace(true);
                const double cpuStart = TracingApplication::threadCpuMilliseconds();
                const auto start = Clock::now();
                std::vector<std::thread> senders;
                for (int c = 0; c < clients; ++c) {
                    senders.emplace_back([&] {
                        for (int i = nextPost++; i < end && !failed; i = nextPost++) {
                            const auto sent = Clock::now();
                            const auto reply =
                                testing::LoopbackClient::exchange(live.port(), requests[static_cast<std::size_t>(i)]);
                            const double ms = millisecondsSince(sent);
                            if (!reply.starts_with("HTTP/1.1 204 ")) {
                                failed = true;
                            }
                            std::lock_guard lock(mutex);
                            latencies.push_back(ms);
                        }
                        --running;
                    });
                }
                // The window's thread turns its event loop meanwhile, as in the
                // application: asleep until something arrives (the probe's
                // timer wakes it every millisecond), so its processor time is
                // what the posts and the window cost, not a spinning wait.
                while (running > 0) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
                }
                seconds += std::chrono::duration<double>(Clock::now() - start).count();
                for (auto& sender : senders) {
                    sender.join();
                }
                // What the posts left to paint still counts as a stall of the burst.
                const auto until = Clock::now() + std::chrono::milliseconds(150);
                while (Clock::now() < until) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
                }
                mainThreadCpu += TracingApplication::threadCpuMilliseconds() - cpuStart;
                probe.stop();
                tracer()->trace(false);
                nextPost = end;
            }
            stalls.push_back(probe.longest());
            longestEvents.push_back(tracer()->longest());
            longestEventCpus.push_back(tracer()->longestCpu());
            if (probe.longest() >= *std::max_element(stalls.begin(), stalls.end())) {
                worstWhat = tracer()->longestWhat();
            }
            if (tracer()->heaviestCpu() > heaviestCpu) {
                heaviestCpu = tracer()->heaviestCpu();
                heaviestWhat = tracer()->heaviestWhat();
            }
        }
        state.SetIterationTime(seconds);
        if (failed) {
            state.SkipWithError("a post was not stored");
        }
    }
    if (!latencies.empty() && seconds > 0) {
        const double count = static_cast<double>(latencies.size());
        const double rate = count / seconds;
        state.counters["posts_per_s"] = rate;
        state.counters["p50_ms"] = percentile(latencies, 0.50);
        state.counters["p95_ms"] = percentile(latencies, 0.95);
        state.counters["anchor_sqlite_rows_per_s"] = anchor.rowsPerSecond();
        state.counters["anchor_p50_ms"] = percentile(anchor.latencies(), 0.50);
        state.counters["anchor_p95_ms"] = percentile(anchor.latencies(), 0.95);
        state.counters["rate_of_anchor"] = rate / anchor.rowsPerSecond();
        // What the road adds to its own writes.
        state.counters["anchor_post_writes_per_s"] = postWrites.postsPerSecond();
        state.counters["rate_of_post_writes_anchor"] = rate / postWrites.postsPerSecond();
        // The wall clock is what a player feels: the worst burst's longest
        // stall, and the median burst's.
        state.counters["longest_main_thread_stall_ms"] = percentile(stalls, 1.0);
        state.counters["longest_stall_median_ms"] = percentile(stalls, 0.5);
        // The event loop's lateness includes the machine's own scheduling;
        // the longest single event is what the application spent, and its
        // own processor time says how much of that was ours.
        const auto longestBurst = std::max_element(longestEvents.begin(), longestEvents.end()) - longestEvents.begin();
        state.counters["longest_event_ms"] = longestEvents[static_cast<std::size_t>(longestBurst)];
        state.counters["longest_event_cpu_ms"] = longestEventCpus[static_cast<std::size_t>(longestBurst)];
        state.counters["longest_event_median_ms"] = percentile(longestEvents, 0.5);
        state.counters["longest_event_cpu_median_ms"] = percentile(longestEventCpus, 0.5);
        state.counters["heaviest_event_cpu_ms"] = heaviestCpu;
        state.counters["main_thread_cpu_per_post_ms"] = mainThreadCpu / count;
        double paints = 0;
        double pixels = 0;
        for (const auto& [what, tally] : tracer()->painted()) {
            paints += tally.count;
            pixels += tally.pixels;
        }
        state.counters["paints_per_post"] = paints / count;
        state.counters["painted_kpx_per_post"] = pixels / count / 1000;
        state.SetLabel("worst burst's longest event: " + worstWhat + "; heaviest: " + heaviestWhat +
                       "; most painted: " + mostPainted(tracer()->painted(), count));
    }
}
BENCHMARK(IngestWithWindowOpen)
    ->ArgNames({"page", "stored", "clients"})
    ->ArgsProduct({{0, 1}, {1'000, 50'000, 300'000}, {1, 8}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Waits for the first paint of whatever `target` answers after `act` ran:
// the wall clock from before `act` to the end of the event-loop turn that
// painted it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<QWidget*()> target) : target_(std::move(target)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    double time(const std::function<void()>& act) {
        painted_ = false;
        const auto start = Clock::now();
        act();
        spinUntil([this] { return painted_; }, std::chrono::seconds(30));
        return millisecondsSince(start);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            QWidget* target = target_();
            auto* widget = qobject_cast<QWidget*>(watched);
            painted_ = target != nullptr && widget != nullptr && (widget == target || target->isAncestorOf(widget));
        }
        return false;
    }

private:
    std::function<QWidget*()> target_;
    bool painted_ = false;
};

QAbstractButton* destinationButton(RootView& root, RootDestination destination) {
    const QString name = destination == RootDestination::settings
                             ? QStringLiteral("footer-settings")
                             : QStringLiteral("nav-") + toQString(toString(destination));
    auto* button = root.window()->findChild<QAbstractButton*>(name);
    if (button == nullptr) {
        throw std::runtime_error("no sidebar button " + name.toStdString());
    }
    return button;
}

// The anchor: a bare window with one label, shown to its first paint.
double bareWindowFirstPaint() {
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        QWidget bare;
        auto* layout = new QVBoxLayout(&bare);
        layout->addWidget(new QLabel(QStringLiteral("Orvane RS")));
        bare.resize(1440, 900);
        FirstPaint paint([&bare] { return &bare; });
        times.push_back(paint.time([&bare] { bare.show(); }));
    }
    return percentile(times, 0.5);
}

// Argument: events already stored. Every destination is clicked from Today
// (and Today from Sessions) nine times; the counters are each one's median
// and its slowest click. Nine, not five: a median of five moved by a third
// between runs on a busy machine.
//
// Beside a store of history, a window over an empty store is toured in the
// same rounds, each tour after the other's, and each destination's growth is
// its median over the full store's against the empty one's from those
// rounds: medians of a few milliseconds taken minutes apart, in runs of their
// own, differed by half on a machine whose speed drifts.
constexpr int kScreenChangeRounds = 9;

using ClickTimes = std::map<RootDestination, std::vector<double>>;

// One click on every destination, each from Today (Today's from Sessions).
// Answers false when a click left the page as it was.
bool tourDestinations(LiveWindow& live, FirstPaint& paint, ClickTimes& times) {
    RootView& root = live.root();
    for (const RootDestination destination : allRootDestinations()) {
        const auto from = destination == RootDestination::today ? RootDestination::sessions : RootDestination::today;
        if (root.selection() != from) {
            auto* back = destinationButton(root, from);
            const auto backMark = live.workerMark();
            paint.time([back] { QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center()); });
            live.settleAfter(backMark);
        }
        auto* button = destinationButton(root, destination);
        const auto mark = live.workerMark();
        times[destination].push_back(
            paint.time([button] { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }));
        if (root.selection() != destination) {
            return false;
        }
        live.settleAfter(mark);
    }
    return true;
}

void ScreenChange(benchmark::State& state) {
    const int stored = static_cast<int>(state.range(0));
    LiveWindow live(stored, RootDestination::today);
    FirstPaint paint([&live] { return live.root().currentScreen(); });
    std::unique_ptr<LiveWindow> empty;
    std::unique_ptr<FirstPaint> emptyPaint;
    if (stored > 0) {
        empty = std::make_unique<LiveWindow>(0, RootDestination::today, "window-empty");
        emptyPaint = std::make_unique<FirstPaint>([&empty] { return empty->root().currentScreen(); });
    }
    ClickTimes times;
    ClickTimes emptyTimes;
    for (auto _ : state) {
        for (int round = 0; round < kScreenChangeRounds; ++round) {
            bool changed = true;
            if (empty) {
                live.raise();
                changed = tourDestinations(live, paint, times);
                empty->raise();
                changed = changed && tourDestinations(*empty, *emptyPaint, emptyTimes);
            } else {
                changed = tourDestinations(live, paint, times);
            }
            if (!changed) {
                state.SkipWithError("a click did not change the page");
                return;
            }
        }
    }
    double slowest = 0;
    double worstGrowth = 0;
    for (const auto& [destination, list] : times) {
        const std::string name(toString(destination));
        state.counters[name + "_p50_ms"] = percentile(list, 0.5);
        state.counters[name + "_p95_ms"] = percentile(list, 0.95);
        state.counters[name + "_max_ms"] = percentile(list, 1.0);
        slowest = std::max(slowest, percentile(list, 0.5));
        if (empty) {
            const double growth = percentile(list, 0.5) / percentile(emptyTimes[destination], 0.5);
            state.counters[name + "_empty_p50_ms"] = percentile(emptyTimes[destination], 0.5);
            state.counters[name + "_growth"] = growth;
            worstGrowth = std::max(worstGrowth, growth);
        }
    }
    state.counters["slowest_destination_p50_ms"] = slowest;
    if (empty) {
        state.counters["worst_growth"] = worstGrowth;
    }
    state.counters["anchor_bare_window_first_paint_ms"] = bareWindowFirstPaint();
}
BENCHMARK(ScreenChange)->ArgName("stored")->Arg(0)->Arg(100'000)->Arg(300'000)->Iterations(1)->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    orvane::TracingApplication app(argc, argv);
    // Styled as the application starts itself.
    QApplication::setStyle(new orvane::CompactScrollerStyle);
    orvane::OrvaneTheme::applyApplicationScheme(true);
    QApplication::setEffectEnabled(Qt::UI_General, false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
