// orvane-drill-view --scenario SLUG [--data-dir DIR] [--screenshot FILE]
// Opens the drill screen for one scenario on the application model and a new
// session, as the practice hub will. With --screenshot it plays a few ticks
// once the arena is in, writes the window as PNG and exits.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QTimer>

#include "app/QtMainThreadExecutor.h"
#include "arena/ArenaGlResourceFactory.h"
#include "arena/ArenaViewportWidget.h"
#include "arena/PortalReduceMotionSource.h"
#include "arena/QtDrillTickTimer.h"
#include "arena/SoundPlayer.h"
#include "arena/models/ArenaModelCache.h"
#include "common/ToolDrillScenario.h"
#include "features/practice/DrillTrainerSettings.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/ResourceLocator.h"
#include "foundation/ThreadPoolExecutor.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppDrillScreenModel.h"
#include "platform/desktop/JadWebModule.h"
#include "practice/ArenaViewportViewFactory.h"
#include "practice/DrillPracticeScreen.h"
#include "practice/JadWebRuntimeHost.h"
#include "ui/OrvaneTheme.h"

namespace {

constexpr const char* usageText =
    "Usage: orvane-drill-view --scenario SLUG [--data-dir DIR] [--screenshot FILE]\n"
    "\n"
    "Opens the drill screen for one scenario on the application model and a new session.\n"
    "  --scenario SLUG     the drill scenario\n"
    "  --data-dir DIR      the application's data folder (default: the usual one)\n"
    "  --screenshot FILE   play a few ticks once the arena is in, write the window as PNG and exit\n";

// An empty scenario means it was not given, which works because the parser refuses empty values.
struct DrillViewOptions {
    std::string scenario;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<QString> screenshot;
};

// Takes name and value pairs in any order, each option at most once. A missing scenario, an
// unknown name or a repeat gives nullopt, and main answers all of them with the same refusal.
std::optional<DrillViewOptions> parseDrillViewOptions(const std::vector<std::string>& args) {
    if (args.size() % 2 != 0) {
        return std::nullopt;
    }
    DrillViewOptions options;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        // Applies to every option, so an empty path for the data folder or the screenshot never
        // gets past this point.
        if (value.empty()) {
            return std::nullopt;
        }
        if (name == "--scenario" && options.scenario.empty()) {
            options.scenario = value;
        } else if (name == "--data-dir" && !options.dataDirectory) {
            options.dataDirectory = value;
        } else if (name == "--screenshot" && !options.screenshot) {
            options.screenshot = QString::fromStdString(value);
        } else {
            return std::nullopt;
        }
    }
    if (options.scenario.empty()) {
        return std::nullopt;
    }
    return options;
}

// Answers the earliest open cue with its protection prayer, as a player would.
void drillViewAnswerCue(orvane::DrillSessionModel& session) {
    const auto& cues = session.state().activeCues;
    if (cues.empty()) {
        return;
    }
    // Any style other than ranged is answered with the magic prayer.
    const auto prayer =
        cues.begin()->second == orvane::JadAttackStyle::ranged ? orvane::JadPrayer::ranged : orvane::JadPrayer::magic;
    // A cue that is still open on the next tick, with its prayer already showing, sends no second
    // input.
    if (session.displayedOverhead() != prayer) {
        session.setOverhead(prayer);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const orvane::CommandLineUsage usage(usageText);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // A lone help flag would fail the pair check in the parser, so help is looked for first.
    if (std::any_of(args.begin(), args.end(), orvane::CommandLineUsage::asksForHelp)) {
        return usage.showHelp();
    }
    const auto options = parseDrillViewOptions(args);
    if (!options) {
        return usage.refuse("Wrong or missing options");
    }
    // The scenario is looked up before any Qt object exists, so a wrong slug fails without opening
    // a display. A lookup that throws exits with 1, an unknown scenario with 2.
    std::optional<orvane::DrillScenarioDefinition> scenario;
    try {
        scenario = orvane::findToolDrillScenario(options->scenario, std::nullopt);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvane-drill-view: {}\n", error.what());
        return 1;
    }
    if (!scenario) {
        fmt::print(stderr, "orvane-drill-view: no drill scenario \"{}\"\n", options->scenario);
        return 2;
    }

    // As in the application, the drill's first GL view makes the shared context.
    QApplication application(argc, argv);
    orvane::QtMainThreadExecutor main;
    orvane::ThreadPoolExecutor worker(4);
    orvane::DevAppModel appModel(orvane::DevAppModel::processMode(false),
                                 orvane::DevAppModelCollaborators::production(main, worker, options->dataDirectory));
    // Bootstrapping is only started here and may still be running when the window opens. The
    // screenshot poll below waits for it.
    orvane::startDetached(appModel.bootstrap());
    // Has to be non-null already at this point, whether or not bootstrapping has finished.
    orvane::UserDefaults& defaults = *appModel.userDefaults();
    orvane::DevAppDrillScreenModel screenModel(appModel);

    orvane::AwakeMonotonicClock clock;
    orvane::QtDrillTickTimer timer(clock);
    orvane::SoundPlayer sounds;
    // Two draws fill the upper and lower 32 bits of the seed, and the mask keeps the low 53,
    // giving 0 to 9007199254740991.
    std::random_device entropy;
    // Within 53 bits, so the Jad page (whose numbers are doubles) shows and plays this very seed.
    const std::uint64_t seed = ((static_cast<std::uint64_t>(entropy()) << 32) | entropy()) & ((std::uint64_t{1} << 53) - 1);
    orvane::DrillSessionModel session(*scenario, seed, 99, 99, 0, orvane::DrillTrainerSettings::audioCues(defaults),
                                      clock, timer, sounds);

    orvane::ArenaGlResourceFactory factory;
    const auto cache = orvane::ArenaModelCache::overApplicationResources(main, worker, factory);
    // Only the parent is passed on: for /x/ArenaAssets the resources get /x. If the folder is not
    // found they get no path at all.
    const auto assets = orvane::ResourceLocator::find("ArenaAssets");
    // The two lambdas capture cache and sounds by reference. Moving this struct into the screen
    // does not change that, so both locals must outlive the screen.
    orvane::DrillArenaResources resources{
        *cache,
        factory,
        [&cache](std::vector<std::string> names) { return cache->prewarm(std::move(names)); },
        assets ? std::optional(assets->parent_path()) : std::nullopt,
        [&sounds](const orvane::ArenaAudioSource& source) { sounds.play(source); },
        nullptr};
    orvane::PortalReduceMotionSource reduceMotion;
    orvane::ArenaViewportViewFactory views(reduceMotion);
    // The Jad page's module as the build places it, beside orvane-rs.
    orvane::JadWebModule jadModule(QStringLiteral(ORVANE_JAD_WEB_MODULE));
    orvane::JadWebRuntimeHost jadHost(defaults, jadModule);

    // Declared after the models, session, resources and views because locals are destroyed in
    // reverse order: the window goes first and takes the screen with it while everything the
    // screen was given still exists.
    QScrollArea window;
    window.setWindowTitle(QString::fromStdString("Drill: " + scenario->title));
    window.setWidgetResizable(true);
    orvane::OrvaneTheme::applyScheme(&window, true);
    // Not deleted here, since setWidget() below hands ownership to the scroll area.
    auto* screen =
        new orvane::DrillPracticeScreen(screenModel, session, defaults, std::move(resources), views, jadHost);
    screen->setContentsMargins(20, 20, 20, 20);
    window.setWidget(screen);
    window.resize(1500, 1200);
    QObject::connect(screen, &orvane::DrillPracticeScreen::backRequested, &application, &QApplication::quit);

    // The timer callback captures this and the counters below by reference, so they live in main
    // until the event loop has ended.
    int exitCode = 0;
    QTimer poll;
    int frames = 0;
    int ticks = 0;
    // Each timeout does one small step and returns, so the event loop can load, animate and draw
    // in between. Without --screenshot the timer is never started and the window stays until the
    // user leaves.
    if (options->screenshot) {
        // Once the arena is in: a few answered ticks, then a few frames to draw them.
        QObject::connect(&poll, &QTimer::timeout, &application, [&] {
            if (appModel.isBootstrapping.get()) {
                return;
            }
            // The Jad page plays on its own clock: a few seconds of it.
            if (screen->isClientRuntime()) {
                // The first 59 polls return and the 60th goes on, about six seconds at 100 ms per
                // poll.
                if (++frames < 60) {
                    return;
                }
            } else if (!screen->arenaReady()) {
                return;
            } else if (ticks < 14) {
                // The answer comes before the step, so the prayer is set when the tick is played.
                // One tick is played per poll, 14 in all.
                drillViewAnswerCue(session);
                session.stepOnce();
                ++ticks;
                return;
            }
            // The client runtime has already used the frame counter for its own wait and skips
            // this one. Otherwise nine polls return and the tenth takes the picture, so the image
            // comes about 2.4 seconds after the arena is ready.
            if (!screen->isClientRuntime() && ++frames < 10) {
                return;
            }
            // Stopped before the window is grabbed, so no later timeout can take a second picture.
            poll.stop();
            const QImage image = window.grab().toImage();
            // The format is fixed to PNG whatever extension the file name has.
            if (image.isNull() || !image.save(*options->screenshot, "PNG")) {
                fmt::print(stderr, "orvane-drill-view: could not write {}\n", options->screenshot->toStdString());
                exitCode = 1;
            } else {
                // On success the path is printed on standard output, where a script can pick it
                // up.
                fmt::print("{}\n", options->screenshot->toStdString());
            }
            application.exit(exitCode);
        });
        // Timeouts are delivered only once exec() runs below, so starting the timer before the
        // window is shown does no harm.
        poll.start(100);
    }
    window.show();
    const int result = application.exec();
    // A failed screenshot decides the exit code even if the event loop itself ended with 0.
    return exitCode != 0 ? exitCode : result;
}
