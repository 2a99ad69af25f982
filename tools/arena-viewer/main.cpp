// orvane-arena-viewer --scenario SLUG [--pack FILE] [--size WxH] [--screenshot FILE] [--play] [--ticks N]
// Shows one drill scenario's arena on a live session (clicks move the
// player, keys 1, 2 and 3 switch prayers). With --screenshot it draws two
// frames, writes the PNG and exits; with --play the actors, the player, the
// projectiles and the combat feedback are drawn too, and the cues sound.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>

#include "arena/ArenaFeedbackOverlay.h"
#include "arena/ArenaGlSupport.h"
#include "arena/ArenaViewport.h"
#include "arena/ArenaViewportWidget.h"
#include "arena/PortalReduceMotionSource.h"
#include "arena/QtDrillTickTimer.h"
#include "arena/SoundPlayer.h"
#include "arena/models/ArenaActorLayer.h"
#include "arena/models/ArenaModelCache.h"
#include "arena/models/ArenaProjectileLayer.h"
#include "arena/models/DrillArenaStage.h"
#include "arena/scene/DrillArenaViewportSession.h"
#include "common/ToolDrillScenario.h"
#include "features/practice/ArenaPlayerComposer.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/ResourceLocator.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/UserDefaults.h"
#include "sim/CueAudioSink.h"
#include "sim/DrillSessionModel.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

// The default size and the tick range quoted here are repeated by hand from ViewerOptions and
// parseViewerOptions, so a change there needs one here.
constexpr const char* usageText =
    "Usage: orvane-arena-viewer --scenario SLUG [--pack FILE] [--size WxH] [--screenshot FILE] [--play]\n"
    "                           [--ticks N] [--gear NAME,NAME...]\n"
    "\n"
    "Shows a drill scenario's 3D arena on a live session; a click moves the player.\n"
    "  --scenario SLUG     the drill scenario\n"
    "  --pack FILE         the content pack to read the scenario from (default: bundled)\n"
    "  --size WxH          the arena's size in points (default 1024x640)\n"
    "  --screenshot FILE   draw two frames (with --play: once the models are in), write them as PNG and exit\n"
    "  --play              draw the actors, the player in the default kit, the projectiles and the\n"
    "                      combat feedback, and run the drill (not with --screenshot); keys 1, 2\n"
    "                      and 3 pray against magic, against missiles, or not\n"
    "  --gear NAMES        the avatar's gear models, comma-separated (default: the default kit)\n"
    "  --ticks N           step the drill N ticks (0 to 100000) before showing it; with --play and\n"
    "                      --screenshot the prayer answers each cue and the last ticks are shown\n";

// The initial values are what an omitted option leaves behind. An empty scenario means it was not
// given, and the two optionals also let the parser notice a repeated option; size and ticks have
// usable defaults, so the parser tracks those with flags of its own.
struct ViewerOptions {
    std::string scenario;
    std::optional<std::filesystem::path> pack;
    int width = 1024;
    int height = 640;
    std::optional<QString> screenshot;
    bool play = false;
    int ticks = 0;
    // The avatar's gear models; the default kit when none are named.
    std::vector<std::string> gear = orvane::ArenaPlayerComposer::defaultKitModelNames();
};

// Accepts a whole decimal number from 16 to 8192. from_chars stops at the first character that
// does not fit, so the comparison with the end is what refuses "640px".
std::optional<int> viewerDimension(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 16 || value > 8192) {
        return std::nullopt;
    }
    return value;
}

// Works in two passes. --play is the one option without a value, so it is taken out first,
// wherever it stands, and the rest must then form name and value pairs. An unknown name, a bad
// value or a repeated option gives nullopt, which main answers with the usage; only --gear may be
// repeated, and the last list wins.
std::optional<ViewerOptions> parseViewerOptions(const std::vector<std::string>& args) {
    ViewerOptions options;
    bool haveSize = false;
    bool haveTicks = false;
    std::vector<std::string> pairs;
    for (const std::string& arg : args) {
        if (arg == "--play" && !options.play) {
            options.play = true;
        } else {
            pairs.push_back(arg);
        }
    }
    // An odd count means some option has no value; the check also keeps pairs[i + 1] below in
    // range.
    if (pairs.size() % 2 != 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const std::string& name = pairs[i];
        const std::string& value = pairs[i + 1];
        if (name == "--scenario" && options.scenario.empty() && !value.empty()) {
            options.scenario = value;
        } else if (name == "--pack" && !options.pack) {
            options.pack = value;
        } else if (name == "--size" && !haveSize) {
            // Splits at the first lower-case x: "1024x640" becomes 1024 and 640, while "1x2x3"
            // fails because "2x3" is not a number.
            const auto cross = value.find('x');
            if (cross == std::string::npos) {
                return std::nullopt;
            }
            const auto width = viewerDimension(std::string_view(value).substr(0, cross));
            const auto height = viewerDimension(std::string_view(value).substr(cross + 1));
            if (!width || !height) {
                return std::nullopt;
            }
            options.width = *width;
            options.height = *height;
            haveSize = true;
        } else if (name == "--gear" && !value.empty()) {
            // Drops the default kit, so the named models replace it and do not add to it. Empty
            // pieces are skipped: "a,,b" gives a and b, and a lone comma gives an avatar with no
            // gear.
            options.gear.clear();
            std::size_t start = 0;
            // The equals sign covers a trailing comma: after "a," start equals the size, substr
            // gives an empty piece and the search finds no further comma, which ends the loop.
            while (start <= value.size()) {
                const auto comma = value.find(',', start);
                const std::string piece = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!piece.empty()) {
                    options.gear.push_back(piece);
                }
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
        } else if (name == "--screenshot" && !options.screenshot && !value.empty()) {
            options.screenshot = QString::fromStdString(value);
        } else if (name == "--ticks" && !haveTicks) {
            // Writes straight into options; a number refused by the checks is dropped along with
            // the whole of options.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.ticks);
            if (value.empty() || error != std::errc() || end != value.data() + value.size() || options.ticks < 0 ||
                options.ticks > 100000) {
                return std::nullopt;
            }
            haveTicks = true;
        } else {
            return std::nullopt;
        }
    }
    if (options.scenario.empty()) {
        return std::nullopt;
    }
    return options;
}

std::optional<orvane::DrillScenarioDefinition> findViewerScenario(const ViewerOptions& options) {
    return orvane::findToolDrillScenario(options.scenario, options.pack);
}

// Answers the earliest open cue with its protection prayer, as a player would.
void viewerAnswerCue(orvane::DrillSessionModel& session) {
    const auto& cues = session.state().activeCues;
    if (cues.empty()) {
        return;
    }
    // The style is copied out before setOverhead is called, because cues refers into the session's
    // own state.
    const orvane::JadAttackStyle style = cues.begin()->second;
    const orvane::JadPrayer prayer = style == orvane::JadAttackStyle::magic    ? orvane::JadPrayer::magic
                                     : style == orvane::JadAttackStyle::ranged ? orvane::JadPrayer::ranged
                                                                               : orvane::JadPrayer::none;
    // A style without a matching prayer leaves the overhead as it is and does not switch it off. A
    // prayer that is already displayed is not set again.
    if (prayer != orvane::JadPrayer::none && session.displayedOverhead() != prayer) {
        session.setOverhead(prayer);
    }
}

// Keys 1, 2 and 3 switch the protection prayer.
class ViewerPrayerKeys final : public QObject {
public:
    // Keeps a reference, so the session must outlive the filter; main declares the session first.
    explicit ViewerPrayerKeys(orvane::DrillSessionModel& session) : session_(session) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            // Compares the typed text and not the key code, so the number pad's digits count too.
            // The result of handleKey decides whether the event stops here; other keys go on to
            // the view.
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text == QStringLiteral("1") || text == QStringLiteral("2") || text == QStringLiteral("3")) {
                return session_.handleKey(text.toStdString(), "1", "2", "3");
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    orvane::DrillSessionModel& session_;
};

// Work posted from any thread runs on the GUI thread's event loop.
class ViewerMainExecutor final : public orvane::Executor {
public:
    void post(std::function<void()> work) override {
        // The queued connection defers the work even when it is posted from the GUI thread, so
        // post returns before the work runs. It needs the QApplication to exist, and nothing
        // posted runs until the event loop does.
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    }
};

// The models a played drill needs, so a screenshot waits for all of them.
std::vector<std::string> viewerModelNames(const orvane::DrillScenarioDefinition& scenario,
                                          const std::vector<std::string>& gearNames) {
    std::vector<std::string> names{std::string(orvane::ArenaActorLayer::playerModelName),
                                   std::string(orvane::projectileModelName(orvane::ArenaProjectileStyle::magic)),
                                   std::string(orvane::projectileModelName(orvane::ArenaProjectileStyle::ranged))};
    for (const std::string& gear : gearNames) {
        names.push_back(gear);
    }
    for (const orvane::DrillScenarioActor& actor : scenario.actors) {
        // Kinds without a model are skipped here and reported by main through unavailableNote. Two
        // actors of one kind add the same name twice.
        const auto mapped = orvane::ArenaActorLayer::modelNameByKind().find(actor.kind);
        if (mapped != orvane::ArenaActorLayer::modelNameByKind().end()) {
            names.push_back(mapped->second);
        }
    }
    return names;
}

// A coroutine that main starts and does not wait for. cache and done are references and must live
// until it finishes, while names is taken by value because the caller's temporary is gone after
// the first suspension.
orvane::detail::DetachedTask viewerPrewarm(orvane::ArenaModelCache& cache, std::vector<std::string> names, bool& done) {
    const auto errors = co_await cache.prewarm(std::move(names));
    for (const auto& [name, error] : errors) {
        fmt::print(stderr, "orvane-arena-viewer: {}\n", error.what());
    }
    // Set even when some models failed, so a screenshot does not wait forever for a model that
    // cannot load.
    done = true;
}

}  // namespace

// Runs in stages that each can end the program: options, scenario, OpenGL check, then the session
// and its viewport. --play adds the stage that draws actors, projectiles and feedback. After that,
// either a frame handler takes the screenshot or the session plays in real time.
int main(int argc, char** argv) {
    const orvane::CommandLineUsage usage(usageText);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Checked before parsing, so a request for help is answered even on an otherwise wrong command
    // line.
    if (std::any_of(args.begin(), args.end(), orvane::CommandLineUsage::asksForHelp)) {
        return usage.showHelp();
    }
    const auto options = parseViewerOptions(args);
    if (!options) {
        return usage.refuse("Wrong or missing options");
    }
    std::optional<orvane::DrillScenarioDefinition> scenario;
    // Looked up before the QApplication is made, so a wrong slug is reported without a display. An
    // exception exits with 1, an unknown slug with 2.
    try {
        scenario = findViewerScenario(*options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvane-arena-viewer: {}\n", error.what());
        return 1;
    }
    if (!scenario) {
        fmt::print(stderr, "orvane-arena-viewer: no drill scenario \"{}\"\n", options->scenario);
        return 2;
    }

    // Qt reads this attribute when the application object is constructed, so it has to be set
    // before the next line.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (const auto problem = orvane::ArenaGlSupport::probe()) {
        fmt::print(stderr, "orvane-arena-viewer: {}\n", problem->toStdString());
        return 1;
    }
    // The session is given the clock, timer and sounds by reference, so they are declared before
    // it and destroyed after it.
    orvane::AwakeMonotonicClock clock;
    orvane::QtDrillTickTimer timer(clock);
    orvane::SoundPlayer sounds;
    orvane::DrillSessionModel session(*scenario, 1, 99, 99, 0, true, clock, timer, sounds);
    // A played screenshot steps its last few ticks while drawn, so the feedback sees them arrive.
    const bool shootPlayed = options->play && options->screenshot;
    // With --ticks 100 a played screenshot steps 92 ticks here and 8 while frames are drawn; with
    // --ticks 5 all five wait for the frames. In the other modes this is 0 and the loop below
    // steps them all.
    int ticksWhileShown = shootPlayed ? std::min(options->ticks, 8) : 0;
    for (int t = 0; t < options->ticks - ticksWhileShown; ++t) {
        if (shootPlayed) {
            // Answering comes before the step, in the same order as in the frame handler below, so
            // both parts of the run play alike.
            viewerAnswerCue(session);
        }
        session.stepOnce();
    }
    orvane::DrillArenaViewportSession viewportSession(session);
    orvane::PortalReduceMotionSource reduceMotion;

    orvane::ArenaViewport viewport(viewportSession, reduceMotion);
    viewport.setWindowTitle(QString::fromStdString("Arena: " + scenario->title));
    viewport.resize(options->width, options->height);
    orvane::ArenaViewportWidget* view = viewport.glView();
    if (view == nullptr) {
        fmt::print(stderr, "orvane-arena-viewer: {}\n", orvane::ArenaGlSupport::unavailableMessage);
        return 1;
    }
    // The order of these locals matters at exit, since they are destroyed in reverse: the stage
    // goes before the cache it uses, the cache before the two executors, and all of them before
    // the viewport whose resource factory they were given.
    ViewerMainExecutor mainExecutor;
    orvane::ThreadPoolExecutor worker(2);
    std::unique_ptr<orvane::ArenaModelCache> cache;
    std::unique_ptr<orvane::DrillArenaStage> stage;
    orvane::UserDefaults defaults(orvane::UserDefaults::defaultFile());
    orvane::ArenaFeedbackOverlay overlay;
    ViewerPrayerKeys prayerKeys(session);
    // Without --play no models are loaded, so a screenshot has nothing to wait for.
    bool modelsReady = !options->play;
    if (options->play) {
        cache = orvane::ArenaModelCache::overApplicationResources(mainExecutor, worker, view->resourceFactory());
        stage = std::make_unique<orvane::DrillArenaStage>(*cache, view->resourceFactory());
        // The arena voices the cues from here on; the session stays quiet.
        session.setArenaOwnsAudioCues(true);
        // The cues get the folder that contains ArenaAssets, not ArenaAssets itself, or nullopt
        // when it cannot be found.
        const auto soundsRoot = orvane::ResourceLocator::find("ArenaAssets");
        stage->attachAudio(std::make_unique<orvane::ArenaAudioCues>(
            defaults, soundsRoot ? std::optional(soundsRoot->parent_path()) : std::nullopt,
            [&sounds](const orvane::ArenaAudioSource& source) { sounds.play(source); }));
        stage->attach(view->controller(), options->gear);
        // Only a message: a scenario with kinds that have no model is still shown.
        if (const auto note = orvane::ArenaActorLayer::unavailableNote(
                orvane::ArenaActorLayer::unmappedKinds(scenario->actors), {})) {
            fmt::print(stderr, "orvane-arena-viewer: {}\n", *note);
        }
        // Returns at its first suspension; modelsReady turns true later, once the event loop runs.
        viewerPrewarm(*cache, viewerModelNames(*scenario, options->gear), modelsReady);
        // Each frame hands the live session to the stage, which is how its state reaches the drawn
        // scene.
        view->setOnFrame([&](orvane::ArenaSceneController& controller, orvane::MonotonicInstant now) {
            stage->drive(session, controller, now);
        });
        // Uses the same clock as the session and its timer, so the feedback's ages are measured on
        // the time line its ticks run on.
        view->paintOverlay = [&](QPainter& painter) {
            overlay.paint(painter, QSizeF(view->size()), stage->feedback().overlay(), clock.now(),
                          view->controller().reduceMotion());
        };
        view->installEventFilter(&prayerKeys);
        // Key events go to the widget with focus, so prayerKeys sees none unless the view can take
        // it; this policy allows that by click and by Tab.
        view->setFocusPolicy(Qt::StrongFocus);
    }
    // Kept outside the handlers so that a failure noted in one of them still decides what main
    // returns after the event loop ends.
    int exitCode = 0;
    QObject::connect(view, &orvane::ArenaViewportWidget::glUnavailable, &application, [&](const QString& message) {
        fmt::print(stderr, "orvane-arena-viewer: {}\n", message.toStdString());
        exitCode = 1;
        application.exit(1);
    });
    if (options->screenshot) {
        int frames = 0;
        // With --play the layers build their entities a few frames after the models are in.
        QObject::connect(view, &orvane::ArenaViewportWidget::frameDrawn, &application, [&] {
            // Frames drawn while models are still loading step no ticks, so the last ticks all
            // play with the models in place.
            if (!modelsReady) {
                return;
            }
            // One tick per drawn frame, so the stage and its feedback see each tick separately and
            // not only the final state.
            if (ticksWhileShown > 0) {
                viewerAnswerCue(session);
                session.stepOnce();
                --ticksWhileShown;
                return;
            }
            if (++frames != (options->play ? 6 : 2)) {
                return;
            }
            // After that frame has been drawn, outside the paint.
            QTimer::singleShot(0, &application, [&] {
                const QImage image = view->grabFramebuffer();
                // The format is always PNG, whatever extension the file name has.
                if (image.isNull() || !image.save(*options->screenshot, "PNG")) {
                    fmt::print(stderr, "orvane-arena-viewer: could not write {}\n", options->screenshot->toStdString());
                    exitCode = 1;
                }
                fmt::print("{} ({})\n", options->screenshot->toStdString(), view->glRenderer().toStdString());
                application.exit(exitCode);
            });
        });
    } else {
        // Only here does the session run by itself. For a screenshot it moves by stepOnce alone,
        // so the picture shows exactly the requested number of ticks.
        session.play();
    }
    // Shown last, so the frame and error handlers are connected before the first frame is drawn.
    viewport.show();
    const int result = application.exec();
    // A recorded failure takes precedence over the event loop's own result.
    return exitCode != 0 ? exitCode : result;
}
