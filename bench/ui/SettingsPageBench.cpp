// The Settings page as the player meets it, over the real application model
// whose main executor is the GUI event loop: the page built to its first
// paint, and how long the GUI thread stalls while a journal near the 50 MiB
// import cap goes in through the Connect panel. Each prints its anchor from
// the same run: a bare widget with a label to its first paint, and the
// longest stall of the same event loop left idle over the same span.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BareLabelsAnchor.h"
#include "BenchAppModel.h"
#include "StallProbe.h"
#include "screens/settings/BackupFolderRevealer.h"
#include "screens/settings/PlayerDataPageState.h"
#include "ui/ExportDialogs.h"
#include "foundation/ThreadPoolExecutor.h"
#include "model/ingest/ConnectImportProgress.h"
#include "model/shell/DevAppSettingsPageModel.h"
#include "screens/settings/PlayerImportConfirmationSheet.h"
#include "storage/player/PlayerDataExporter.h"
#include "screens/settings/SettingsPage.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the GUI event loop until `done` holds.
void spinUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

using bench::StallProbe;

// A bootstrapped application model, its main queue on the GUI event loop as
// in the application, with the page's model over it.
class LiveModel {
public:
    // Over a fresh data folder holding one profile; with `historyEvents`, the
    // profile's store holds that much generated play.
    explicit LiveModel(int historyEvents = 0)
        : own_(std::make_unique<bench::BenchAppModel>("settings", historyEvents, 4)),
          app_(*own_) {
        app_.bootstrap();
        pageModel_ = std::make_unique<DevAppSettingsPageModel>(app_.model());
    }
    // Over a model already booted (the process's shared one).
    explicit LiveModel(bench::BenchAppModel& booted)
        : app_(booted), pageModel_(std::make_unique<DevAppSettingsPageModel>(app_.model())) {}
    ~LiveModel() { pageModel_.reset(); }
    LiveModel(const LiveModel&) = delete;
    LiveModel& operator=(const LiveModel&) = delete;

    DevAppModel& model() { return app_.model(); }
    DevAppSettingsPageModel& pageModel() { return *pageModel_; }
    const fs::path& folder() const { return app_.folder(); }

private:
    std::unique_ptr<bench::BenchAppModel> own_;
    bench::BenchAppModel& app_;
    std::unique_ptr<DevAppSettingsPageModel> pageModel_;
};

// Shows the widget offscreen at a desktop size and paints it once.
void firstPaint(QWidget& widget) {
    widget.resize(1280, 800);
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QImage target(1280, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    widget.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(target.bits());
}

void BM_SettingsPageToFirstPaint(benchmark::State& state) {
    LiveModel live(bench::playerSizedModel());
    std::vector<double> page;
    std::vector<double> bare;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            QWidget anchor;
            auto* column = new QVBoxLayout(&anchor);
            column->addWidget(new QLabel(QStringLiteral("Settings"), &anchor));
            firstPaint(anchor);
        }
        bare.push_back(millisecondsSince(start));
        start = Clock::now();
        {
            SettingsPage settings(live.pageModel());
            firstPaint(settings);
        }
        page.push_back(millisecondsSince(start));
        state.SetIterationTime(page.back() / 1000.0);
    }
    state.counters["page_ms"] = bench::medianMs(page);
    state.counters["bare_label_ms"] = bench::medianMs(bare);
}
BENCHMARK(BM_SettingsPageToFirstPaint)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same with a busy diagnostics panel, over the player-sized store
// (about 2,000 sessions, 100,000 events; it shows the newest 8) to which 8
// player names no profile has posted 10 to 17 events each through the
// ingest before the model opened it. Aim: under 200 ms.
void BM_SettingsPageWithDiagnosticsToFirstPaint(benchmark::State& state) {
    const auto now = Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now()));
    bench::BenchAppModel app("settings-diagnostics", bench::kPlayerSizedEvents, 4, [now](DevAppModelCollaborators& c) {
        SQLitePlayerDatabase store(*c.dataDirectory / "player.db", *c.dataDirectory / "Backups", now);
        for (int name = 0; name < 8; ++name) {
            for (int post = 0; post < 10 + name; ++post) {
                const Json payload = {{"type", "CHAT"},
                                      {"playerName", "Unknown " + std::to_string(name)},
                                      {"accountType", "NORMAL"},
                                      {"extra", {{"type", "GAMEMESSAGE"}, {"message", "Post " + std::to_string(post)}}}};
                store.ingestEvent(PlayerEventSource::dink, payload.dump(),
                                  now - std::chrono::minutes(name) - std::chrono::seconds(post));
            }
        }
    });
    app.bootstrap();
    bench::turnEventLoopFor(std::chrono::seconds(2));
    LiveModel live(app);
    auto& model = live.model();

    std::vector<double> page;
    std::vector<double> bare;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            QWidget anchor;
            auto* column = new QVBoxLayout(&anchor);
            column->addWidget(new QLabel(QStringLiteral("Settings"), &anchor));
            firstPaint(anchor);
        }
        bare.push_back(millisecondsSince(start));
        start = Clock::now();
        {
            SettingsPage settings(live.pageModel());
            firstPaint(settings);
        }
        page.push_back(millisecondsSince(start));
        state.SetIterationTime(page.back() / 1000.0);
    }
    state.counters["page_ms"] = bench::medianMs(page);
    state.counters["bare_label_ms"] = bench::medianMs(bare);
    state.counters["recent_events"] = static_cast<double>(model.diagnosticsSnapshot().recentEventCount);
    state.counters["unknown_names"] = static_cast<double>(model.recentUnknownRSNs().size());
}
BENCHMARK(BM_SettingsPageWithDiagnosticsToFirstPaint)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// An Orvane Connect journal of mixed records as the companion writes them,
// filled to `bytes`: mostly skill changes, inventory snapshots, equipment
// changes, quest states, logins and now and then a full bank snapshot.
std::int64_t writeJournal(const fs::path& path, std::uintmax_t bytes) {
    std::ofstream out(path, std::ios::binary);
    const auto items = [](int count, int seed) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            list += fmt::format(R"({}{{"id":{},"quantity":{}}})", i == 0 ? "" : ",", 100 + (seed * 7 + i * 13) % 27000,
                                1 + (seed + i) % 5000);
        }
        return list;
    };
    static const char* const skills[] = {"Attack", "Strength", "Defence", "Ranged", "Magic", "Slayer", "Farming"};
    std::uintmax_t written = 0;
    std::int64_t lines = 0;
    for (int n = 0;; ++n) {
        const long long at = 1'760'000'000'000LL + n * 1'500LL;
        const int kind = n % 100;
        std::string line;
        if (kind < 2) {
            line = fmt::format(R"({{"at":{},"category":"core","id":"c-{}","rsn":"{}","type":"{}"}})", at, n,
                               bench::kPlayerName, kind == 0 ? "LOGIN" : "LOGOUT");
        } else if (kind < 52) {
            line = fmt::format(
                R"({{"at":{},"category":"progression","data":{{"level":{},"skill":"{}","xp":{}}},"id":"c-{}","rsn":"{}","type":"SKILL_CHANGED"}})",
                at, 60 + n % 39, skills[n % 7], 273'742 + n * 31, n, bench::kPlayerName);
        } else if (kind < 57) {
            line = fmt::format(
                R"({{"at":{},"category":"progression","data":{{"questId":{},"state":"FINISHED"}},"id":"c-{}","rsn":"{}","type":"QUEST_STATE"}})",
                at, n % 170, n, bench::kPlayerName);
        } else if (kind < 67) {
            line = fmt::format(
                R"({{"at":{},"category":"equipment","data":{{"items":[{}]}},"id":"c-{}","rsn":"{}","type":"EQUIPMENT_CHANGED"}})",
                at, items(11, n), n, bench::kPlayerName);
        } else if (kind < 97) {
            line = fmt::format(
                R"({{"at":{},"category":"inventory","data":{{"items":[{}]}},"id":"c-{}","rsn":"{}","type":"INVENTORY_SNAPSHOT"}})",
                at, items(28, n), n, bench::kPlayerName);
        } else {
            line = fmt::format(
                R"({{"at":{},"category":"bank","data":{{"items":[{}]}},"id":"c-{}","rsn":"{}","type":"BANK_SNAPSHOT"}})",
                at, items(400, n), n, bench::kPlayerName);
        }
        line += '\n';
        if (written + line.size() > bytes) {
            break;
        }
        out << line;
        written += line.size();
        ++lines;
    }
    return lines;
}

// Dink posts made from another thread as the listener does, each handed to
// the window's thread and timed until it is stored; one at a time.
class DinkPoster {
public:
    explicit DinkPoster(DevAppModel& model) : model_(model), history_(bench::PlayHistory::continuing(0)) {}

    // Starts a post unless one is on its way.
    void post() {
        if (waiting_) {
            return;
        }
        waiting_ = true;
        stored_ = std::make_shared<std::atomic<bool>>(false);
        posted_ = Clock::now();
        QMetaObject::invokeMethod(
            qApp,
            [this, payload = history_.next().first, stored = stored_] {
                startDetached([](DevAppModel& m, std::string p, std::shared_ptr<std::atomic<bool>> done) -> Task<void> {
                    auto ingest = m.ingestEvent(PlayerEventSource::dink, std::move(p), m.now(), std::nullopt);
                    co_await ingest;
                    *done = true;
                }(model_, payload, stored));
            },
            Qt::QueuedConnection);
    }
    // Notes the wait of the post on its way once it is stored; true then.
    bool collect() {
        if (!waiting_ || !stored_->load()) {
            return false;
        }
        waiting_ = false;
        waits_.push_back(millisecondsSince(posted_));
        return true;
    }
    // One post with nothing else running; its wait.
    double timedAlone() {
        post();
        spinUntil([&] { return collect(); });
        const double wait = waits_.back();
        waits_.pop_back();
        return wait;
    }
    bool waiting() const { return waiting_; }
    const std::vector<double>& waits() const { return waits_; }

private:
    DevAppModel& model_;
    bench::PlayHistory history_;
    bool waiting_ = false;
    std::shared_ptr<std::atomic<bool>> stored_;
    Clock::time_point posted_;
    std::vector<double> waits_;
};

// One import of a journal just under the cap with every Connect category
// switched on, started by the panel's button and its file dialog as the
// player does it, while a Dink post arrives every second. Aims: the longest
// stall and the longest post wait under 50 ms. Anchors: the loop idle over
// the same span, and a post made before the import with nothing else running.
void BM_SettingsJournalImportStall(benchmark::State& state) {
    constexpr std::uintmax_t kJournalBytes = 52'000'000;  // the cap is 52,428,800
    StallProbe probe;
    for (auto _ : state) {
        LiveModel live;
        auto& pageModel = live.pageModel();
        for (auto category :
             {ConnectEventCategory::progression, ConnectEventCategory::equipment, ConnectEventCategory::bank,
              ConnectEventCategory::inventory, ConnectEventCategory::combatTelemetry}) {
            pageModel.setConnectCategory(category, true);
        }
        const auto journal = live.folder() / "journal.ndjson";
        const auto lines = writeJournal(journal, kJournalBytes);
        SettingsPage settings(pageModel);
        firstPaint(settings);
        spinUntil([&] { return pageModel.connectCategoryEnabled(ConnectEventCategory::bank).get(); });

        DinkPoster poster(live.model());
        std::vector<double> idlePosts;
        for (int i = 0; i < 5; ++i) {
            idlePosts.push_back(poster.timedAlone());
        }

        probe.restart();
        const auto start = Clock::now();
        auto lastPost = start;
        settings.findChild<OrvaneButton*>(QStringLiteral("connect-import"))->click();
        auto* dialog = settings.findChild<QFileDialog*>(QStringLiteral("connect-import-dialog"));
        dialog->selectFile(QString::fromStdString(journal.string()));
        // The dialog's own "Import" button, as the player presses it.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
        // A line a minute on stderr, so that a run stopped by its time bound
        // (see `make bench`) still says how far the import got and how the
        // window fared meanwhile.
        auto reported = Clock::now();
        spinUntil([&] {
            poster.collect();
            if (!poster.waiting() && Clock::now() - lastPost >= std::chrono::seconds(1)) {
                lastPost = Clock::now();
                poster.post();
            }
            if (Clock::now() - reported >= std::chrono::minutes(1)) {
                reported = Clock::now();
                const auto progress = live.model().connectImportProgress.get().value_or(ConnectImportProgress{});
                const double minutes = millisecondsSince(start) / 60'000.0;
                std::fprintf(stderr,
                             "BM_SettingsJournalImportStall progress: %lld of %lld records after %.1f min "
                             "(%.0f a minute), longest stall so far %.1f ms, longest Dink post wait %.1f ms "
                             "(alone %.1f ms)\n",
                             static_cast<long long>(progress.linesDone), static_cast<long long>(progress.lineCount),
                             minutes, static_cast<double>(progress.linesDone) / minutes, probe.longest(),
                             poster.waits().empty() ? 0.0
                                                    : *std::max_element(poster.waits().begin(), poster.waits().end()),
                             bench::medianMs(idlePosts));
            }
            return !pageModel.isImportingConnectFile().get() && pageModel.connectImportStatus().get().has_value();
        });
        const double importMs = millisecondsSince(start);
        const double busyStall = probe.stop();
        spinUntil([&] { return !poster.waiting() || poster.collect(); });
        const auto& waits = poster.waits();
        std::fprintf(stderr,
                     "BM_SettingsJournalImportStall finished: %lld records in %.1f s (%.0f a minute), longest stall "
                     "%.1f ms, Dink post wait p50 %.1f ms, longest %.1f ms (alone %.1f ms)\n",
                     static_cast<long long>(lines), importMs / 1000.0, static_cast<double>(lines) / (importMs / 60'000.0),
                     busyStall, bench::medianMs(waits),
                     waits.empty() ? 0.0 : *std::max_element(waits.begin(), waits.end()), bench::medianMs(idlePosts));

        // The anchor: the same loop with nothing to do, over the same span
        // up to a minute (enough to meet the machine's own hiccups, and it
        // keeps the run within `make bench`'s bound).
        probe.restart();
        QElapsedTimer idle;
        idle.start();
        const double idleSpan = std::min(importMs, 60'000.0);
        spinUntil([&] { return static_cast<double>(idle.elapsed()) >= idleSpan; });
        const double idleStall = probe.stop();

        const auto status = pageModel.connectImportStatus().get().value_or("");
        if (status.rfind("Import failed", 0) == 0) {
            state.SkipWithError(status.c_str());
            return;
        }
        state.SetIterationTime(importMs / 1000.0);
        state.counters["stall_ms"] = busyStall;
        state.counters["idle_stall_ms"] = idleStall;
        state.counters["post_wait_p50_ms"] = bench::medianMs(waits);
        state.counters["post_wait_max_ms"] = waits.empty() ? 0.0 : *std::max_element(waits.begin(), waits.end());
        state.counters["posts"] = static_cast<double>(waits.size());
        state.counters["idle_post_ms"] = bench::medianMs(idlePosts);
        state.counters["import_s"] = importMs / 1000.0;
        state.counters["lines"] = static_cast<double>(lines);
        state.counters["records_per_min"] = static_cast<double>(lines) / (importMs / 60'000.0);
        state.counters["MiB"] = static_cast<double>(kJournalBytes) / (1024.0 * 1024.0);
        state.SetLabel(status);
    }
}
BENCHMARK(BM_SettingsJournalImportStall)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The player's answers to the panel's file dialogs, without a modal loop.
class ChosenFiles final : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return savePath; }
    std::optional<QString> chooseOpenPath(const QString&, const QString&) override { return openPath; }
    void showError(const QString&, const QString& detail) override { error = detail.toStdString(); }
    std::optional<QString> savePath;
    std::optional<QString> openPath;
    std::string error;
};

class NoReveal final : public BackupFolderRevealer {
public:
    void showInFileManager(const QUrl&, std::function<void(bool)> answered) override { answered(true); }
    void openFolder(const QUrl&, std::function<void(bool)> opened) override { opened(true); }
};

// "Export Player Data…" over a store of 50,000 events of play, pressed as the
// player does, to "Exported …" on the status line. Aim: no stall of the
// window's event loop over 50 ms. Anchors from the same run: the same loop
// idle over the same span, and the bare encoding of the same record.
void BM_SettingsExportStall(benchmark::State& state) {
    LiveModel live(50'000);
    StallProbe probe;
    for (auto _ : state) {
        SettingsPage settings(live.pageModel());
        ChosenFiles files;
        NoReveal reveal;
        files.savePath = QString::fromStdString((live.folder() / "export.json").string());
        settings.setPlayerDataServices(&files, &reveal);
        firstPaint(settings);
        auto& message = settings.playerDataState().exportMessage;
        message.set(std::nullopt);

        probe.restart();
        const auto start = Clock::now();
        settings.findChild<OrvaneButton*>(QStringLiteral("player-data-export"))->click();
        spinUntil([&] { return message.get().has_value(); });
        const double exportMs = millisecondsSince(start);
        const double busyStall = probe.stop();

        probe.restart();
        QElapsedTimer idle;
        idle.start();
        spinUntil([&] { return static_cast<double>(idle.elapsed()) >= exportMs; });
        const double idleStall = probe.stop();

        const auto bareStart = Clock::now();
        const auto bytes = live.model().exportData(live.model().now());
        const double bareMs = millisecondsSince(bareStart);

        if (message.get()->rfind("Exported", 0) != 0) {
            state.SkipWithError(message.get()->c_str());
            return;
        }
        state.SetIterationTime(exportMs / 1000.0);
        state.counters["stall_ms"] = busyStall;
        state.counters["idle_stall_ms"] = idleStall;
        state.counters["export_ms"] = exportMs;
        state.counters["bare_encode_ms"] = bareMs;
        state.counters["MiB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
        state.SetLabel(*message.get());
    }
}
BENCHMARK(BM_SettingsExportStall)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A Dink post made while "Import Player Data…" reads a large file (the
// 50,000-event record's export, its facts repeated to 100,000 or more):
// how long the post waits for the window's thread to store it. Anchor: the
// same post with nothing else running. Also the longest stall meanwhile.
void BM_SettingsImportDinkPostWait(benchmark::State& state) {
    LiveModel live(50'000);
    auto envelope = live.model().playerDatabase()->makeExport("bench", live.model().now());
    auto& facts = envelope.profiles.front().facts;
    for (int round = 0; facts.size() < 100'000 && !facts.empty(); ++round) {
        auto more = facts;
        for (auto& fact : more) {
            fact.id += "-" + std::to_string(round);
        }
        facts.insert(facts.end(), more.begin(), more.end());
    }
    const auto file = live.folder() / "import.json";
    {
        std::ofstream out(file, std::ios::binary);
        out << PlayerDataExporter::encode(envelope);
    }
    auto history = bench::PlayHistory::continuing(50'000);
    // One post through the model's ingest, started on the window's thread
    // from another thread as the listener does; answers its wait.
    const auto timedPost = [&] {
        const auto payload = history.next().first;
        std::atomic<bool> stored = false;
        const auto posted = Clock::now();
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                startDetached([](DevAppModel& m, std::string p, std::atomic<bool>& done) -> Task<void> {
                    auto ingest = m.ingestEvent(PlayerEventSource::dink, std::move(p), m.now(), std::nullopt);
                    co_await ingest;
                    done = true;
                }(live.model(), payload, stored));
            },
            Qt::QueuedConnection);
        spinUntil([&] { return stored.load(); });
        return millisecondsSince(posted);
    };
    StallProbe probe;
    for (auto _ : state) {
        SettingsPage settings(live.pageModel());
        ChosenFiles files;
        NoReveal reveal;
        files.openPath = QString::fromStdString(file.string());
        settings.setPlayerDataServices(&files, &reveal);
        firstPaint(settings);
        const double idlePost = timedPost();

        probe.restart();
        const auto start = Clock::now();
        settings.findChild<OrvaneButton*>(QStringLiteral("player-data-import"))->click();
        const double duringPost = timedPost();
        spinUntil([&] {
            return settings.importSheet() != nullptr || settings.playerDataState().exportMessage.get().has_value();
        });
        const double importMs = millisecondsSince(start);
        const double busyStall = probe.stop();
        if (settings.importSheet() == nullptr) {
            state.SkipWithError(settings.playerDataState().exportMessage.get().value_or("no sheet").c_str());
            return;
        }
        settings.importSheet()->reject();
        state.SetIterationTime(duringPost / 1000.0);
        state.counters["post_wait_ms"] = duringPost;
        state.counters["idle_post_ms"] = idlePost;
        state.counters["read_to_sheet_ms"] = importMs;
        state.counters["stall_ms"] = busyStall;
        state.counters["MiB"] = static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_SettingsImportDinkPostWait)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
