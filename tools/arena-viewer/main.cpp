// orvane-arena-viewer --scenario SLUG [--pack FILE] [--size WxH] [--screenshot FILE]
// Shows one drill scenario's arena on a live session (clicks move the
// player). With --screenshot it draws two frames, writes the PNG and exits.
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
#include <QTimer>

#include "arena/ArenaGlSupport.h"
#include "arena/ArenaViewport.h"
#include "arena/ArenaViewportWidget.h"
#include "arena/PortalReduceMotionSource.h"
#include "arena/QtDrillTickTimer.h"
#include "arena/scene/DrillArenaViewportSession.h"
#include "common/ToolDrillScenario.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "foundation/CommandLineUsage.h"
#include "sim/CueAudioSink.h"
#include "sim/DrillSessionModel.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

constexpr const char* usageText =
    "Usage: orvane-arena-viewer --scenario SLUG [--pack FILE] [--size WxH] [--screenshot FILE]\n"
    "\n"
    "Shows a drill scenario's 3D arena on a live session; a click moves the player.\n"
    "  --scenario SLUG     the drill scenario\n"
    "  --pack FILE         the content pack to read the scenario from (default: bundled)\n"
    "  --size WxH          the arena's size in points (default 1024x640)\n"
    "  --screenshot FILE   draw two frames, write them as PNG and exit\n";

struct ViewerOptions {
    std::string scenario;
    std::optional<std::filesystem::path> pack;
    int width = 1024;
    int height = 640;
    std::optional<QString> screenshot;
};

std::optional<int> viewerDimension(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 16 || value > 8192) {
        return std::nullopt;
    }
    return value;
}

std::optional<ViewerOptions> parseViewerOptions(const std::vector<std::string>& args) {
    ViewerOptions options;
    bool haveSize = false;
    if (args.size() % 2 != 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        if (name == "--scenario" && options.scenario.empty() && !value.empty()) {
            options.scenario = value;
        } else if (name == "--pack" && !options.pack) {
            options.pack = value;
        } else if (name == "--size" && !haveSize) {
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
        } else if (name == "--screenshot" && !options.screenshot && !value.empty()) {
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

std::optional<orvane::DrillScenarioDefinition> findViewerScenario(const ViewerOptions& options) {
    return orvane::findToolDrillScenario(options.scenario, options.pack);
}

class ViewerSilentAudio final : public orvane::CueAudioSink {
public:
    void playAlertSound(std::string_view) override {}
};

}  // namespace

int main(int argc, char** argv) {
    const orvane::CommandLineUsage usage(usageText);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::any_of(args.begin(), args.end(), orvane::CommandLineUsage::asksForHelp)) {
        return usage.showHelp();
    }
    const auto options = parseViewerOptions(args);
    if (!options) {
        return usage.refuse("Wrong or missing options");
    }
    std::optional<orvane::DrillScenarioDefinition> scenario;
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

    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (const auto problem = orvane::ArenaGlSupport::probe()) {
        fmt::print(stderr, "orvane-arena-viewer: {}\n", problem->toStdString());
        return 1;
    }
    orvane::AwakeMonotonicClock clock;
    orvane::QtDrillTickTimer timer(clock);
    ViewerSilentAudio audio;
    orvane::DrillSessionModel session(*scenario, 1, 99, 99, 0, false, clock, timer, audio);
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
    int exitCode = 0;
    QObject::connect(view, &orvane::ArenaViewportWidget::glUnavailable, &application, [&](const QString& message) {
        fmt::print(stderr, "orvane-arena-viewer: {}\n", message.toStdString());
        exitCode = 1;
        application.exit(1);
    });
    if (options->screenshot) {
        int frames = 0;
        QObject::connect(view, &orvane::ArenaViewportWidget::frameDrawn, &application, [&] {
            if (++frames != 2) {
                return;
            }
            // After the second frame has been drawn, outside the paint.
            QTimer::singleShot(0, &application, [&] {
                const QImage image = view->grabFramebuffer();
                if (image.isNull() || !image.save(*options->screenshot, "PNG")) {
                    fmt::print(stderr, "orvane-arena-viewer: could not write {}\n", options->screenshot->toStdString());
                    exitCode = 1;
                }
                fmt::print("{} ({})\n", options->screenshot->toStdString(), view->glRenderer().toStdString());
                application.exit(exitCode);
            });
        });
    } else {
        session.play();
    }
    viewport.show();
    const int result = application.exec();
    return exitCode != 0 ? exitCode : result;
}
