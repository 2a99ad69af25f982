/*
 * Checks the arena's real OpenGL output by showing a viewport, waiting for drawn frames and
 * reading pixels back from the framebuffer. The expected pixel positions come from the view's own
 * scene controller, which projects world points to fractions of the view, so the tests follow the
 * camera instead of fixing coordinates. Feedback and text are tested through two hooks on the
 * view: a per-frame callback that prepares state, and an overlay callback that paints with it. The
 * viewport must be shown and exposed before frames are awaited. The tick timer test needs no
 * window, just a running event loop.
 */
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "arena/ArenaFeedbackOverlay.h"
#include "arena/ArenaGlTexture.h"
#include "arena/ArenaSpriteLibrary.h"
#include "arena/ArenaText.h"
#include "arena/ArenaViewport.h"
#include "arena/ArenaViewportWidget.h"
#include "arena/QtDrillTickTimer.h"
#include "arena/ReduceMotionSource.h"
#include "arena/scene/ArenaFeedbackBridge.h"
#include "arena/scene/ArenaTileLayer.h"
#include "arena/scene/ArenaTilePalette.h"
#include "arena/scene/ArenaViewportSession.h"
#include "sim/MonotonicClock.h"
#include "support/TempDirectory.h"
#include "ui/SharedGlContext.h"

namespace orvane::arena_viewport_gl_tests {
namespace {

// Nothing in this session changes between frames: a 10 × 10 map, the player fixed at {4, 5}, no
// healers and a tick fraction of zero. Differences between two grabs therefore come from the view
// or the camera, not from the simulation.
class GlFixtureSession final : public ArenaViewportSession {
public:
    const ArenaMap& map() const override { return arenaMap; }
    std::string title() const override { return "Fixture arena"; }
    std::string statusMessage() const override { return "Ready."; }
    TilePoint playerPosition() const override { return {4, 5}; }
    double fractionalTick() const override { return 0.0; }
    std::vector<DrillActorState> healerActors() const override { return {}; }
    void moveTo(TilePoint) override {}
    void tagActor(const std::string&) override {}

    // map() hands out a reference to this member, so the session has to outlive the viewport using
    // it. The tests declare the session first for that reason.
    ArenaMap arenaMap = ArenaMap::make(10, 10, {});
};

class StillMotion final : public ReduceMotionSource {
public:
    bool reduceMotion() const override { return false; }
};

// Ranges from 0 for black to 765 for white, so a difference of 30 is about 10 per channel.
int brightness(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); }

// Draws frames until `count` more have been drawn, then grabs the framebuffer.
QImage drawnFrames(ArenaViewportWidget& view, int count) {
    // The spy is connected before update() so that the requested frame is counted. update() is
    // called once, so a count above one depends on further frames arriving without another request
    // from here. A frame that takes over ten seconds gives a null image, which callers must check
    // before reading pixels.
    QSignalSpy frames(&view, &ArenaViewportWidget::frameDrawn);
    view.update();
    while (frames.count() < count) {
        if (!frames.wait(10000)) {
            return {};
        }
    }
    return view.grabFramebuffer();
}

TEST(ArenaViewportGl, DrawsGroundGridAndTheTrueTile) {
    GlFixtureSession session;
    StillMotion motion;
    ArenaViewport viewport(session, motion);
    ASSERT_FALSE(viewport.isUnavailable()) << "no OpenGL 3.3 core context under Xvfb";
    ArenaViewportWidget& view = *viewport.glView();
    viewport.resize(640, 480);
    viewport.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewport));
    const QImage framing = drawnFrames(view, 2);
    ASSERT_FALSE(framing.isNull());
    // The grab is measured in device pixels, so this also establishes that one view point is one
    // pixel, which the pixel arithmetic below relies on.
    ASSERT_EQ(framing.size(), QSize(640, 480));
    const glm::dvec2 size{640.0, 480.0};
    ArenaSceneController& controller = view.controller();
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Authentic practice arena for Fixture arena"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Ready."));  // the session's status
    EXPECT_FALSE(view.glRenderer().isEmpty());

    // Turns a world point into a pixel by scaling the anchor's fractions by the view size: an
    // anchor of (0.5, 0.5) becomes (320, 240). It projects with the camera as it is at the time of
    // the call, and returns nothing when the controller has no anchor for the point.
    const auto pixelAt = [&](const QImage& image, glm::vec3 world) -> std::optional<QPoint> {
        const auto anchor = controller.screenAnchor(world);
        if (!anchor) {
            return std::nullopt;
        }
        return QPoint(static_cast<int>(anchor->x * size.x), static_cast<int>(anchor->y * size.y));
        (void)image;
    };

    // Corners whose ray misses the arena show the black background.
    int outside = 0;
    for (const QPoint corner : {QPoint(0, 0), QPoint(639, 0), QPoint(0, 479), QPoint(639, 479)}) {
        // Adding 0.5 aims the ray through the middle of the pixel rather than its corner. A corner
        // that does hit a tile shows ground, so it is left out of the black check.
        if (controller.pickTile({corner.x() + 0.5, corner.y() + 0.5})) {
            continue;
        }
        ++outside;
        // The mask drops the alpha byte, leaving just the colour to compare with black.
        EXPECT_EQ(framing.pixel(corner) & 0xFFFFFF, 0u) << corner.x() << "," << corner.y();
    }
    // Without this the loop could skip all four corners and pass having checked nothing.
    EXPECT_GE(outside, 2);

    // A grid line is lighter than the ground beside it (the line is under a pixel wide, so look across it).
    const glm::vec3 groundCentre = controller.tileCenter({2, 2}, 0.0f);
    const auto ground = pixelAt(framing, groundCentre);
    // Half a unit in X from a tile's centre is its border with the next tile. The point is raised
    // to the line's own height because a point on the ground below would project to a slightly
    // different pixel.
    const auto line = pixelAt(framing, groundCentre + glm::vec3(0.5f, ArenaTileLayer::gridLineHeight, 0.0f));
    ASSERT_TRUE(ground && line);
    int brightest = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        brightest = std::max(brightest, brightness(framing.pixel(*line + QPoint(dx, 0))));
    }
    EXPECT_GT(brightest, brightness(framing.pixel(*ground)) + 30);

    // Closer in, the true tile's edge is wide enough to read its colour back.
    controller.zoom(100.0);
    // The camera has moved, so a new grab is needed before pixelAt is used again; the earlier
    // image no longer matches the controller's projection.
    const QImage close = drawnFrames(view, 2);
    ASSERT_FALSE(close.isNull());
    // Tile {4, 5} has to agree with the session's playerPosition(). Moving half a unit towards
    // negative X goes from the tile's centre to its western border, where the marker's edge is
    // drawn.
    const glm::vec3 westEdge =
        controller.tileCenter({4, 5}, ArenaTileLayer::trueTileHeight + 0.015f) - glm::vec3(0.5f, 0.0f, 0.0f);
    const auto edge = pixelAt(close, westEdge);
    ASSERT_TRUE(edge);
    const QColor colour = close.pixelColor(*edge);
    // Three steps of 255 per channel leave room for rounding and blending, but not for a different
    // colour.
    EXPECT_NEAR(colour.red(), 242, 3);
    EXPECT_NEAR(colour.green(), 236, 3);
    EXPECT_NEAR(colour.blue(), 221, 3);
    EXPECT_GT(view.frameStats().frames.totalSampleCount(), 0);

    // A failed EXPECT above still gets this far, so the pictures are there to look at; a failed
    // ASSERT returns earlier and leaves none.
    close.save(QString::fromLocal8Bit(qgetenv("ORVANE_TEST_OUTPUT_DIR")) + QStringLiteral("/arena-close.png"));
    framing.save(QString::fromLocal8Bit(qgetenv("ORVANE_TEST_OUTPUT_DIR")) + QStringLiteral("/arena-framing.png"));
}

// No GL context exists until the first view: that view makes the shared one,
// and its own context shares with it, as a web page's frames in the same window must.
TEST(ArenaViewportGl, TheFirstViewMakesTheSharedContextItsWindowSharesWith) {
    GlFixtureSession session;
    StillMotion motion;
    ArenaViewport viewport(session, motion);
    ASSERT_FALSE(viewport.isUnavailable()) << "no OpenGL 3.3 core context under Xvfb";
    // Read before the viewport is shown, so building the viewport must be enough to create the
    // shared context.
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->isValid());
    // ensure() has to hand back the existing context. A second one would split later views into a
    // separate share group.
    EXPECT_EQ(SharedGlContext::ensure(), shared);

    viewport.resize(320, 240);
    viewport.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewport));
    ASSERT_FALSE(drawnFrames(*viewport.glView(), 1).isNull());
    ASSERT_NE(viewport.glView()->context(), nullptr);
    // The two contexts are compared by share group because they are separate objects; equal groups
    // are what lets them use each other's textures and buffers.
    EXPECT_EQ(viewport.glView()->context()->shareGroup(), shared->shareGroup());
}

TEST(ArenaViewportGl, AHitsplatIsPaintedAtItsProjectedAnchor) {
    testing::TempDirectory temp;
    std::filesystem::create_directories(temp.path() / "hitsplats");
    QImage splat(12, 12, QImage::Format_ARGB32);
    // Plain magenta, so that a splat pixel cannot be mistaken for ground, grid or the white
    // number.
    splat.fill(QColor(255, 0, 255));
    ASSERT_TRUE(splat.save(QString::fromStdString((temp.path() / "hitsplats" / "damage.png").string()), "PNG"));
    // The sprite is saved before the library is built on the folder, so it is found whether the
    // library reads at once or on demand.
    ArenaSpriteLibrary library(temp.path());
    ArenaFeedbackOverlay overlay;
    overlay.library = &library;
    ArenaFeedbackBridge bridge;

    GlFixtureSession session;
    StillMotion motion;
    ArenaViewport viewport(session, motion);
    ASSERT_FALSE(viewport.isUnavailable()) << "no OpenGL 3.3 core context under Xvfb";
    ArenaViewportWidget& view = *viewport.glView();
    // One scripted impact of 5 on the player's tile.
    DrillState state;
    state.tick = 3;
    state.player.position = session.playerPosition();
    DrillReviewHit hit;
    hit.tick = 3;
    hit.attackerID = "jad";
    hit.damage = 5;
    state.impactsThisTick = {hit};
    // Each frame passes this same instant to both the bridge and the overlay. However long drawing
    // takes, no time passes for the splat, so it cannot age or fade before the grab.
    const MonotonicInstant start = AwakeMonotonicClock().now();
    // The bridge turns the drill state into the overlay data that paintOverlay draws. It runs
    // again on each frame with the same tick 3, yet one hitsplat is expected below, so repeating a
    // tick must not add another.
    view.setOnFrame([&](ArenaSceneController& controller, MonotonicInstant) {
        bridge.update(state, "", DrillPracticeSpeed::normal, controller, std::nullopt, start);
    });
    view.paintOverlay = [&](QPainter& painter) {
        overlay.paint(painter, QSizeF(view.size()), bridge.overlay(), start, false);
    };
    viewport.resize(640, 480);
    viewport.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewport));
    const QImage image = drawnFrames(view, 3);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(bridge.overlay().hitsplats.size(), 1u);
    const glm::dvec2 anchor = bridge.overlay().hitsplats[0].anchor;
    const auto torso = view.controller().screenAnchor(view.controller().tileCenter(session.playerPosition(), 0.7f));
    ASSERT_TRUE(torso);
    // Exact equality is intended: the bridge must use the same projection, at 0.7 above the centre
    // of the player's tile, rather than something close to it.
    EXPECT_EQ(anchor, *torso);
    // The 24-point splat's corner, clear of the white number in its middle.
    const QPoint centre(static_cast<int>(anchor.x * image.width()), static_cast<int>(anchor.y * image.height()));
    EXPECT_EQ(QColor(image.pixel(centre + QPoint(-10, -10))), QColor(255, 0, 255));
    EXPECT_EQ(QColor(image.pixel(centre + QPoint(10, 10))), QColor(255, 0, 255));
    // The 24-point splat reaches 12 points either side of its centre, so offsets of 10 lie inside
    // it and 14 lies outside. This catches a splat drawn too large.
    EXPECT_NE(QColor(image.pixel(centre + QPoint(-14, 0))), QColor(255, 0, 255));
}

TEST(ArenaViewportGl, TickTimerFiresOncePerDeadlineAndNotAfterCancel) {
    AwakeMonotonicClock clock;
    QtDrillTickTimer timer(clock);
    std::vector<MonotonicInstant> fired;
    const MonotonicInstant deadline = clock.now() + std::chrono::milliseconds(20);
    timer.wakeAt(deadline, [&] { fired.push_back(clock.now()); });
    // Waiting this way keeps the event loop turning, which the timer needs to fire. Ten times the
    // delay also leaves room for a wrong second firing to show up.
    QTest::qWait(200);
    ASSERT_EQ(fired.size(), 1u);
    // The timer may run late but must not run early.
    EXPECT_GE(fired.front(), deadline);

    // A later wake-up replaces the pending one; a cancelled one never runs.
    int replaced = 0;
    int kept = 0;
    timer.wakeAt(clock.now() + std::chrono::milliseconds(10), [&] { ++replaced; });
    timer.wakeAt(clock.now() + std::chrono::milliseconds(20), [&] { ++kept; });
    // The wait covers both deadlines, 10 ms and 20 ms, so a replaced callback that was still
    // pending would have run by now.
    QTest::qWait(200);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(kept, 1);
    timer.wakeAt(clock.now() + std::chrono::milliseconds(10), [&] { ++kept; });
    timer.cancel();
    // Well past the cancelled 10 ms deadline, so an unchanged count means that cancel() took
    // effect.
    QTest::qWait(100);
    EXPECT_EQ(kept, 1);
    // A deadline already past runs on the next turn of the loop.
    timer.wakeAt(clock.now() - std::chrono::milliseconds(5), [&] { ++kept; });
    QTest::qWait(50);
    EXPECT_EQ(kept, 2);
}

// Pixel text drawn after the arena uploaded a texture of its own keeps every
// glyph: the upload once left a changed unpack alignment behind, and the
// painter's glyph cache, filled later on the same context, sheared the
// letters it added ("It's winding up" came out with a broken I and w).
TEST(ArenaViewportGl, PixelTextAfterATextureUploadMatchesTheRasterText) {
    GlFixtureSession session;
    StillMotion motion;
    ArenaViewport viewport(session, motion);
    ASSERT_FALSE(viewport.isUnavailable()) << "no OpenGL 3.3 core context under Xvfb";
    ArenaViewportWidget& view = *viewport.glView();
    // Three pixels wide, so a row is not a whole number of words.
    ArenaTextureImage image;
    // Three pixels of four bytes make the 12 bytes below; the vector's length has to equal width ×
    // height × 4.
    image.width = 3;
    image.height = 1;
    image.rgba = std::vector<std::uint8_t>(12, 200);
    ArenaGlTexture texture(image);
    bool uploaded = false;
    view.setOnFrame([&](ArenaSceneController&, MonotonicInstant) {
        // The upload happens inside the frame callback because GL calls need a current context,
        // and the flag limits it to the first frame. A failed ASSERT here leaves just the lambda,
        // so the test itself stops later, at its check of uploaded.
        if (!uploaded) {
            auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(QOpenGLContext::currentContext());
            ASSERT_NE(gl, nullptr);
            texture.bind(*gl);
            uploaded = true;
        }
    });
    const ArenaText text{QStringLiteral("It's winding up \u2014 watch the attack."), ArenaFont::plain12,
                         ArenaTextColor::yellow, std::nullopt};
    const QPointF centre(320, 40);
    view.paintOverlay = [&](QPainter& painter) {
        // Text waits for the upload, so the painter's first glyphs are cached after it. Painting
        // earlier would fill the cache beforehand and hide the fault this test looks for.
        if (uploaded) {
            text.paint(painter, centre);
        }
    };
    viewport.resize(640, 480);
    viewport.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewport));
    const QImage drawn = drawnFrames(view, 3).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawn.isNull());
    ASSERT_TRUE(uploaded);

    // The reference is the same text at the same centre, painted by Qt's raster engine on black,
    // with no GL context involved.
    QImage expected(drawn.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        // The inner braces end the painter before the image's pixels are read.
        QPainter painter(&expected);
        text.paint(painter, centre);
    }
    const QRect band(0, 0, 640, 80);
    int lit = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            // Pixels are sorted into yellow or not yellow instead of being compared exactly,
            // because the arena may show behind the text in one image while the other is black
            // there.
            const bool yellow = qRed(expected.pixel(x, y)) > 200 && qBlue(expected.pixel(x, y)) < 60;
            const bool drawnYellow = qRed(drawn.pixel(x, y)) > 200 && qBlue(drawn.pixel(x, y)) < 60;
            lit += yellow ? 1 : 0;
            ASSERT_EQ(drawnYellow, yellow) << "at " << x << "," << y;
        }
    }
    // Two images without any text would agree everywhere, so a minimum number of yellow pixels
    // proves that the text was there to compare.
    EXPECT_GT(lit, 500);
}

}  // namespace
}  // namespace orvane::arena_viewport_gl_tests
