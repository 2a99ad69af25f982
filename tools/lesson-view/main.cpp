// orvane-lesson-view [--scene ID] [--tick N] [--light] [--screenshot FILE]:
// one bundled mechanic lesson in its player, in a window or as a PNG at
// twice the scale.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "features/practice/MechanicSceneCatalog.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/StrictInteger.h"
#include "screens/practice/MechanicScenePlayerView.h"
#include "ui/CompactScrollerStyle.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"

namespace {

// The sheet paints its own backdrop behind the player. It asks the theme for the appearance at
// paint time instead of keeping a flag, so the scheme applied to this widget decides what is
// drawn.
class LessonSheet : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        orvane::OrvaneMaterialBackground::paint(painter, rect(), orvane::ColorToken::bgVoid, 0.18,
                                                orvane::OrvaneTheme::isDark(this));
    }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace orvane;
    const CommandLineUsage usage(
        "Usage: orvane-lesson-view [--scene ID] [--tick N] [--light] [--screenshot FILE]\n\n"
        "Shows a bundled mechanic lesson (the first one unless --scene names another),\n"
        "stepped to tick N, dark unless --light. --screenshot writes a PNG at twice\n"
        "the scale instead of opening a window.\n");
    std::string sceneID;
    std::int64_t tick = 0;
    bool dark = true;
    QString screenshot;
    // An option that takes a value matches only when another argument follows it. A trailing
    // "--tick" therefore reaches the last branch and is refused as an unknown option.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--scene" && i + 1 < argc) {
            sceneID = argv[++i];
        } else if (argument == "--tick" && i + 1 < argc) {
            const auto parsed = StrictInteger::parse(argv[++i]);
            // A failed parse and a negative number get the same refusal, so the stepping loop
            // further down can rely on a count of 0 or more.
            if (!parsed || *parsed < 0) {
                return usage.refuse("--tick needs a whole number of 0 or more");
            }
            tick = *parsed;
        } else if (argument == "--light") {
            dark = false;
        } else if (argument == "--screenshot" && i + 1 < argc) {
            screenshot = QString::fromLocal8Bit(argv[++i]);
        } else if (CommandLineUsage::asksForHelp(argument)) {
            return usage.showHelp();
        } else {
            return usage.refuse("Unknown option: " + std::string(argument));
        }
    }

    const auto catalog = MechanicSceneCatalog::loadBundled();
    if (catalog.scenes.empty()) {
        std::fprintf(stderr, "No mechanic lessons could be read from mechanic-scenes.json\n");
        return 1;
    }
    // The emptiness check above has to come first, because front() on an empty container is
    // undefined. The pointer refers into the catalog, which must stay alive and unchanged while it
    // is used.
    const MechanicScene* scene = &catalog.scenes.front();
    if (!sceneID.empty()) {
        scene = nullptr;
        for (const auto& candidate : catalog.scenes) {
            if (candidate.id == sceneID) {
                scene = &candidate;
                break;
            }
        }
        if (!scene) {
            return usage.refuse("Unknown scene: " + sceneID);
        }
    }

    // Qt picks its platform plugin when the application object is constructed, so this has to
    // happen earlier. A platform the caller has already set is kept, and window mode is left
    // alone.
    if (!screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new CompactScrollerStyle);
    QApplication::setEffectEnabled(Qt::UI_General, false);
    OrvaneTheme::applyApplicationScheme(dark);

    LessonSheet sheet;
    sheet.setWindowTitle(toQString(scene->title));
    OrvaneTheme::applyScheme(&sheet, dark);
    auto* layout = new QVBoxLayout(&sheet);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* player = new MechanicScenePlayerView(*scene);
    layout->addWidget(player);
    // The player is stepped one tick at a time: "--tick 3" calls advance() three times. This comes
    // before the sheet takes its height, so the size hint is read from the stepped player.
    for (std::int64_t step = 0; step < tick; ++step) {
        player->advance();
    }
    sheet.resize(560, sheet.sizeHint().height());
    if (screenshot.isEmpty()) {
        sheet.show();
        return QApplication::exec();
    }
    // With this attribute show() still runs polish and layout but puts no window on the screen;
    // the events processed next let pending layout work finish before rendering.
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.show();
    QApplication::processEvents();
    // The image has twice the pixels, and a device pixel ratio of 2 keeps painting in logical
    // units. A sheet 560 wide gives 1120 pixels across, with text drawn at that resolution and not
    // enlarged afterwards.
    QImage image(sheet.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    sheet.render(&image);
    if (!image.save(screenshot)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(screenshot));
        return 1;
    }
    return 0;
}
