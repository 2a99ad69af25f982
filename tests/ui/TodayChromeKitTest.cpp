/*
 * Checks the small building blocks of a screen: icons with a label and a shadow, a one-pixel
 * divider, and a container that picks the first of several arrangements to fit its width. The icon
 * and divider tests look at sizes, names and painted pixels. The container test resizes a shown
 * container from wide to narrow and watches both the arrangement in view and the signal sent when
 * it changes.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <filesystem>

#include "kit/TodaySoftIconKind.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

TEST(TodayChromeKitTest, SoftIconAnnouncesItsKindsLabelAndFindsItsArtwork) {
    // Goes through the whole list of kinds, so a kind added there without artwork or with a
    // mismatched label fails here.
    for (const TodaySoftIconKind kind : allTodaySoftIconKinds()) {
        const TodaySoftFacetedIcon icon(kind, 34);
        EXPECT_EQ(icon.accessibleName(), toQString(todaySoftIconAccessibilityLabel(kind)));
        EXPECT_TRUE(icon.showsArtwork()) << todaySoftIconAssetName(kind);
    }
    // Spelled-out texts catch a wrong label, which the loop above cannot: it compares the icon
    // with the same function that supplies the label.
    EXPECT_EQ(TodaySoftFacetedIcon(TodaySoftIconKind::navigationSessions, 26).accessibleName(), "Sessions");
    EXPECT_EQ(TodaySoftFacetedIcon(TodaySoftIconKind::sessionHourglass, 26).accessibleName(), "Session timer");
}

TEST(TodayChromeKitTest, SoftIconLeavesRoomForItsShadow) {
    // Size 10: radius 1 and offset 1 need 2 px on each side; size 46: 2.3 + 1.84 need 5.
    EXPECT_EQ(TodaySoftFacetedIcon(TodaySoftIconKind::routineHerbRun, 10).sizeHint(), QSize(14, 14));
    // 2.3 + 1.84 is 4.14, rounded up to 5 whole pixels on each side: 46 + 2 * 5 = 56.
    EXPECT_EQ(TodaySoftFacetedIcon(TodaySoftIconKind::routineHerbRun, 46).sizeHint(), QSize(56, 56));
}

TEST(TodayChromeKitTest, DividerIsOneRecedingPixelOfBorderDim) {
    QWidget window;
    OrvaneTheme::applyScheme(&window, true);
    auto* divider = new TodayDivider(&window);
    divider->resize(40, 1);
    const QImage image = divider->grab().toImage();
    EXPECT_EQ(divider->height(), 1);
    const QColor painted = image.pixelColor(20, 0);
    const QColor full = OrvaneTheme::color(ColorToken::borderDim, true);
    // Over the window's dark fill the rule is darker than the token at full strength.
    EXPECT_NE(painted.rgb(), full.rgb());
}

// A plain QWidget has no size hint of its own, so the minimum size states the room the arrangement
// needs.
QWidget* arrangement(int width, int height) {
    auto* widget = new QWidget;
    widget->setMinimumSize(width, height);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

TEST(TodayChromeKitTest, FirstFittingContainerShowsTheFirstArrangementThatFits) {
    FirstFittingContainer container;
    QWidget* wide = arrangement(400, 40);
    QWidget* middle = arrangement(250, 80);
    QWidget* narrow = arrangement(120, 160);
    container.addArrangement(wide);
    container.addArrangement(middle);
    container.addArrangement(narrow);
    // Resize events reach shown widgets only.
    container.setAttribute(Qt::WA_DontShowOnScreen);
    container.show();
    // Attached after show, so the choice made on first showing is not counted.
    QSignalSpy changes(&container, &FirstFittingContainer::arrangementChanged);

    struct Case {
        int width;
        QWidget* shown;
        int height;
    };
    // 400 still fits the wide arrangement exactly and 399 does not. At 50 none fits, and the last
    // one added stays as the fallback.
    for (const Case& c : {Case{500, wide, 40}, Case{400, wide, 40}, Case{399, middle, 80}, Case{200, narrow, 160},
                          Case{50, narrow, 160}}) {
        container.resize(c.width, 200);
        EXPECT_EQ(container.currentArrangement(), c.shown) << c.width;
        EXPECT_EQ(container.heightForWidth(c.width), c.height) << c.width;
        EXPECT_FALSE(container.currentArrangement()->isHidden());
        for (QWidget* other : {wide, middle, narrow}) {
            if (other != c.shown) {
                EXPECT_TRUE(other->isHidden()) << c.width;
            }
        }
    }
    // Wide to middle, middle to narrow.
    EXPECT_EQ(changes.count(), 2);
    // The hint still asks for the first arrangement's width although the narrow one is showing, so
    // a layout with room to spare can bring the wide one back.
    EXPECT_EQ(container.sizeHint().width(), 400);
}

}  // namespace
}  // namespace orvane
