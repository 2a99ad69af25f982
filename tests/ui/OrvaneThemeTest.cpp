#include "ui/OrvaneTheme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QToolTip>

namespace orvane {
namespace {

// Figures in running text keep the style's serif face, and every digit takes
// the same width, so columns of levels, XP and ranks line up.
TEST(OrvaneThemeTest, TabularFiguresKeepTheSerifFaceWithDigitsOfOneWidth) {
    for (const TextStyle style : {TextStyle::sectionTitle, TextStyle::body, TextStyle::bodyEmphasis,
                                  TextStyle::secondary, TextStyle::caption}) {
        const QFont font = OrvaneTheme::tabularFiguresFont(style);
        SCOPED_TRACE(font.toString().toStdString());
        EXPECT_FALSE(QFontInfo(font).fixedPitch());
        EXPECT_EQ(font.pixelSize(), OrvaneTheme::font(style).pixelSize());
        const QFontMetricsF metrics(font);
        const double zero = metrics.horizontalAdvance(QLatin1Char('0'));
        for (char digit = '1'; digit <= '9'; ++digit) {
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(digit)), zero) << digit;
        }
    }
}

// Popups, menus and tool tips are windows of their own: they follow the
// scheme through the application's palette, not the main window's.
TEST(OrvaneThemeTest, TheApplicationSchemeReachesPopupsAndToolTips) {
    const QPalette before = QApplication::palette();
    const QPalette tipsBefore = QToolTip::palette();
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        OrvaneTheme::applyApplicationScheme(dark);
        QMenu menu;
        EXPECT_EQ(menu.palette().color(QPalette::Window), OrvaneTheme::color(ColorToken::bgVoid, dark));
        EXPECT_EQ(menu.palette().color(QPalette::WindowText), OrvaneTheme::color(ColorToken::textPrimary, dark));
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase),
                  OrvaneTheme::color(ColorToken::bgPanelRaised, dark));
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), OrvaneTheme::color(ColorToken::textPrimary, dark));
        EXPECT_EQ(OrvaneTheme::isDark(nullptr), dark);
    }
    QApplication::setPalette(before);
    QToolTip::setPalette(tipsBefore);
}

}  // namespace
}  // namespace orvane
