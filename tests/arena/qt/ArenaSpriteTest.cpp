/*
 * Checks how sprites get from disk to the screen: lookup by group and name, scaling of pictures
 * and text, and the overlay that draws both over the arena. The lookup tests share a fixture whose
 * library points at a folder that does not exist until a test writes into it, so each test decides
 * what is on disk and when. The drawing tests paint into an in-memory image and read single pixels
 * back, with positions worked out from the anchor and the scale. Time is passed in as plain
 * instants, so no test waits.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "arena/ArenaFeedbackOverlay.h"
#include "arena/ArenaSprite.h"
#include "arena/ArenaSpriteLibrary.h"
#include "arena/ArenaText.h"
#include "support/TempDirectory.h"

namespace orvane::arena_sprite_tests {
namespace {

using testing::TempDirectory;

// Makes the group folder first, because saving an image does not create folders. The ASSERT
// returns from this helper only: a failed save marks the test as failed, but the caller runs on.
void writeSprite(const std::filesystem::path& file, QColor colour = Qt::red, int side = 16) {
    std::filesystem::create_directories(file.parent_path());
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
}

class ArenaSpriteLibraryOnDisk : public ::testing::Test {
protected:
    // These three are built in declaration order, and each needs the one before it: the root path
    // comes from the temporary folder and the library from the root. Reordering them would read a
    // member before it is built.
    TempDirectory temp;
    std::filesystem::path root = temp.path() / "ui";
    ArenaSpriteLibrary library{root};
};

TEST_F(ArenaSpriteLibraryOnDisk, LoadsASpriteOnceAndKeepsIt) {
    writeSprite(root / "hitsplats" / "damage.png");
    const auto first = library.sprite(ArenaSpriteGroup::hitsplats, "damage");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(16, 16));
    // With the file gone, the second lookup can only succeed from what the library kept. The equal
    // cache key then shows it is the same image data, not an equal copy.
    std::filesystem::remove(root / "hitsplats" / "damage.png");
    const auto again = library.sprite(ArenaSpriteGroup::hitsplats, "damage");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->cacheKey(), first->cacheKey());
}

TEST_F(ArenaSpriteLibraryOnDisk, AvailabilityFollowsTheDiskWithoutRestart) {
    EXPECT_EQ(library.availability(), ArenaAssetAvailability::missing);
    // This miss must not be remembered: the same name has to be found further down, once the file
    // has been written.
    EXPECT_FALSE(library.sprite(ArenaSpriteGroup::hitsplats, "damage"));
    // A plain file is not a sprite folder.
    std::filesystem::create_directories(temp.path());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // availability is asked for.
    std::ofstream(root) << "x";
    EXPECT_EQ(library.availability(), ArenaAssetAvailability::missing);
    // The plain file has to go first, since a folder of the same name cannot be created while it
    // is there.
    std::filesystem::remove(root);
    writeSprite(root / "hitsplats" / "damage.png");
    EXPECT_EQ(library.availability(), ArenaAssetAvailability::available);
    EXPECT_TRUE(library.sprite(ArenaSpriteGroup::hitsplats, "damage"));
    // A library without a root reports missing in the same way as one whose root is absent.
    EXPECT_EQ(ArenaSpriteLibrary(std::nullopt).availability(), ArenaAssetAvailability::missing);
}

TEST_F(ArenaSpriteLibraryOnDisk, NamesAreBaseNamesInsideTheirGroup) {
    writeSprite(root / "hitsplats" / "x.png");
    // This file and a/b.png below really exist, so "../x" and "a/b" are turned down because of the
    // name and not because nothing is there to load.
    writeSprite(root / "x.png");
    writeSprite(root / "hitsplats" / "a" / "b.png");
    EXPECT_TRUE(library.sprite(ArenaSpriteGroup::hitsplats, "x"));
    EXPECT_FALSE(library.sprite(ArenaSpriteGroup::hitsplats, "x.png"));  // looks for x.png.png
    EXPECT_FALSE(library.sprite(ArenaSpriteGroup::hitsplats, "../x"));
    EXPECT_FALSE(library.sprite(ArenaSpriteGroup::hitsplats, "a/b"));
    EXPECT_FALSE(library.sprite(ArenaSpriteGroup::hitsplats, ".."));
    // The explicit length keeps the zero byte inside the name. Without it the view would end after
    // "x", which exists in this group, and the lookup would succeed.
    EXPECT_FALSE(library.sprite(ArenaSpriteGroup::hitsplats, std::string_view("x\0y", 3)));
    EXPECT_FALSE(library.sprite(ArenaSpriteGroup::overheadIcons, "x"));
}

TEST(ArenaSpriteGroups, RawValuesAreTheExactFolderNames) {
    EXPECT_EQ(arenaSpriteGroupFromRaw("hitsplats"), ArenaSpriteGroup::hitsplats);
    EXPECT_EQ(arenaSpriteGroupFromRaw("Hitsplats"), std::nullopt);
    // Going from group to folder name and back must give the same group, so a group added to the
    // list without a matching raw value fails here.
    for (const ArenaSpriteGroup group : allArenaSpriteGroups()) {
        EXPECT_EQ(arenaSpriteGroupFromRaw(folderName(group)), group);
    }
}

TEST(ArenaSpriteText, ColoursAreExact) {
    const struct {
        ArenaTextColor color;
        QColor expected;
    } cases[] = {{ArenaTextColor::yellow, QColor(255, 255, 0)},
                 {ArenaTextColor::white, QColor(255, 255, 255)},
                 {ArenaTextColor::red, QColor(255, 0, 0)},
                 {ArenaTextColor::green, QColor(0, 255, 0)},
                 {ArenaTextColor::cyan, QColor(0, 255, 255)}};
    for (const auto& c : cases) {
        EXPECT_EQ(ArenaText::qcolor(c.color), c.expected);
        // Checked on its own so that a half-transparent colour is reported plainly.
        EXPECT_EQ(ArenaText::qcolor(c.color).alpha(), 255);
    }
}

TEST(ArenaSpriteText, ScaleSetsTheFontSizeAndShadowAndIsAtLeastOne) {
    // Without a scale of its own the text takes the one handed down, which is 2 when the caller
    // passes none: a 16-pixel font becomes 32 and the shadow moves by 2.
    const ArenaText handedDown{QStringLiteral("12"), ArenaFont::plain11, ArenaTextColor::white, std::nullopt};
    EXPECT_EQ(handedDown.pixelSize(), 32);
    EXPECT_EQ(handedDown.shadowOffset(), 2);
    EXPECT_EQ(handedDown.qfont().pixelSize(), 32);
    EXPECT_EQ(handedDown.qfont().family(), QStringLiteral("Orvane Pixel Plain 11"));
    // The strategy is a set of flags, so only the one bit is compared and others may be set beside
    // it.
    EXPECT_EQ(handedDown.qfont().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    // A scale given in the text wins over the 3 passed in, and is then raised to 1. Both 0 and -3
    // therefore give 16 pixels and a shadow of 1, not 48 and 3.
    for (const int given : {0, -3}) {
        const ArenaText explicitScale{QStringLiteral("12"), ArenaFont::bold12, ArenaTextColor::white, given};
        EXPECT_EQ(explicitScale.pixelSize(3), 16);
        EXPECT_EQ(explicitScale.shadowOffset(3), 1);
    }
}

TEST(ArenaSpriteDrawing, WholePixelBlocksAndNothingAtScaleZero) {
    QImage sprite(2, 1, QImage::Format_ARGB32);
    sprite.setPixelColor(0, 0, Qt::red);
    sprite.setPixelColor(1, 0, Qt::blue);
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is read; drawing is only sure to have
        // reached the image once the painter is finished.
        QPainter painter(&canvas);
        ArenaSprite{sprite, std::nullopt}.paint(painter, {10, 10}, 3);  // 6 × 3 around (10, 10)
    }
    // size() is given no scale here, so it uses 2: the 2 × 1 sprite measures 4 × 2, although it
    // was just painted at 3.
    EXPECT_EQ((ArenaSprite{sprite, std::nullopt}.size()), QSizeF(4, 2));
    // Six columns centred on 10 run from 7 to 12: 7 to 9 come from the red pixel, 10 to 12 from
    // the blue one, and 13 is already outside. Full colours on both sides of the seam show that
    // the pixels are not blended.
    EXPECT_EQ(canvas.pixelColor(7, 9), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(9, 10), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(10, 9), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(12, 10), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(13, 10).alpha(), 0);

    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        // An explicit 0 stays 0 for a sprite and draws nothing, unlike text, where it is raised to
        // 1.
        ArenaSprite{sprite, 0}.paint(painter, {10, 10});
    }
    EXPECT_EQ((ArenaSprite{sprite, 0}.size()), QSizeF(0, 0));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(canvas.pixelColor(x, y).alpha(), 0);
        }
    }
}

TEST_F(ArenaSpriteLibraryOnDisk, TheOverlayDrawsTheSplatAtItsAnchorAndTheIconAboveItsPin) {
    // The sides are picked for scale 2: 12 becomes a 24-pixel splat and 8 a 16-pixel icon.
    writeSprite(root / "hitsplats" / "damage.png", QColor(200, 0, 0), 12);
    writeSprite(root / "overheadIcons" / "protect-from-magic.png", QColor(0, 0, 200), 8);
    const MonotonicInstant now{std::chrono::hours(3)};
    ArenaOverlayEvents events;
    ArenaHitsplatEvent splat;
    splat.id = "impact:1:0";
    // No appear phase, two ticks of hold and one of fade: full at once and over after 3 × 600 ms =
    // 1800 ms.
    splat.model = HitsplatModel{7, HitsplatSprite::damage, ArenaFeedbackTiming{0, 2, 1}};
    splat.anchor = {0.25, 0.5};
    splat.start = now;
    events.hitsplats = {splat};
    events.overhead = ArenaOverheadPin{JadPrayer::magic, {0.75, 0.5}};

    QImage canvas(200, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    ArenaFeedbackOverlay overlay;
    // The overlay gets only a pointer, so the library must outlive it. Here the fixture owns the
    // library and the overlay is local to the test.
    overlay.library = &library;
    {
        QPainter painter(&canvas);
        overlay.paint(painter, canvas.size(), events, now, false);
    }
    // The splat's edge (24 px wide at scale 2) around (50, 50).
    EXPECT_EQ(canvas.pixelColor(39, 39), QColor(200, 0, 0));
    // 24 pixels around 50 cover 38 to 61, so 39 is inside the corner and 37 is just past the left
    // edge.
    EXPECT_EQ(canvas.pixelColor(37, 50).alpha(), 0);
    // The icon (16 px) centred 20 px above (150, 50).
    EXPECT_EQ(canvas.pixelColor(150, 30), QColor(0, 0, 200));
    // The icon's centre is at y 50 - 20 = 30 and its 16 rows run from 22 to 37. Row 23 is
    // therefore drawn, while row 21 and the pin itself at row 50 stay clear.
    EXPECT_EQ(canvas.pixelColor(150, 23), QColor(0, 0, 200));
    EXPECT_EQ(canvas.pixelColor(150, 21).alpha(), 0);
    EXPECT_EQ(canvas.pixelColor(150, 50).alpha(), 0);

    // Past its three ticks the splat is not drawn.
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        // The event is still in the list that is passed in, so it is the overlay that leaves it
        // out once its time is up.
        overlay.paint(painter, canvas.size(), events, now + std::chrono::milliseconds(1800), false);
    }
    EXPECT_EQ(canvas.pixelColor(39, 39).alpha(), 0);
}

// A status longer than the arena is wide wraps onto lines inside it, whether
// it is drawn straight or fading as one layer; short text keeps one line.
TEST(ArenaSpriteText, TheNarrationWrapsInsideTheArena) {
    const std::string status =
        "A practice pattern built from the fight's public mechanics, not a recording of the game.";
    const MonotonicInstant start{std::chrono::hours(3)};
    const struct {
        const char* name;
        std::chrono::milliseconds since;
    } cases[] = {{"held", std::chrono::milliseconds(600)}, {"fading", std::chrono::milliseconds(1500)}};
    // The line holds for two ticks, up to 1200 ms, and fades until 2400 ms. 600 ms falls in the
    // hold and 1500 ms a quarter of the way into the fade, so both ways of drawing are covered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaOverlayEvents events;
        ArenaNarrationEvent line;
        line.id = "narration:1";
        line.model = NarrationModel{status, ArenaFeedbackTiming{0, 2, 2}};
        line.start = start;
        events.narration = line;
        QImage canvas(480, 300, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            ArenaFeedbackOverlay{}.paint(painter, canvas.size(), events, start + c.since, false);
        }
        // The bounds start crossed over. If nothing is drawn they stay so, and the height check
        // below fails instead of passing on an empty canvas.
        int top = canvas.height();
        int bottom = -1;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (canvas.pixelColor(x, y).alpha() == 0) {
                    continue;
                }
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                // Clear of both edges.
                ASSERT_GE(x, 8) << "at y " << y;
                ASSERT_LT(x, canvas.width() - 8) << "at y " << y;
            }
        }
        // More than one 32-pixel line, around the anchor 12 % down.
        EXPECT_GT(bottom - top, 48);
        EXPECT_LT(top, 36);
        EXPECT_GT(bottom, 36);
    }
    const ArenaText shortText{QStringLiteral("Hold on."), ArenaFont::plain12, ArenaTextColor::yellow, std::nullopt};
    EXPECT_EQ(shortText.lines(200), QStringList{QStringLiteral("Hold on.")});
    const ArenaText longText{QString::fromStdString(status), ArenaFont::plain12, ArenaTextColor::yellow, std::nullopt};
    const QStringList lines = longText.lines(300);
    EXPECT_GT(lines.size(), 1);
    // Joining with single spaces gives back the whole status, so lines break only at spaces and no
    // word is lost, split or repeated.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), QString::fromStdString(status));
    for (const QString& shown : lines) {
        EXPECT_LE(QFontMetricsF(longText.qfont()).horizontalAdvance(shown), 300.0) << shown.toStdString();
    }
}

}  // namespace
}  // namespace orvane::arena_sprite_tests
