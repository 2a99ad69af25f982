/*
 * Renders share cards off screen and checks the pixels, the line breaking and the digit widths
 * they are built from. Sample cards from one helper are drawn in each appearance and compared with
 * the colour table at two opposite corners. The other tests call the line breaker and the font
 * chooser directly, so a failure there points at text handling and not at the painter.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "features/sessions/ShareCardColors.h"
#include "screens/sessions/ShareCardDrawing.h"
#include "screens/sessions/ShareCardFonts.h"

namespace orvane {
namespace {

// One sample for each card shape under test, and a kind left out here is not rendered by the
// corner test. The figures are large enough to need digit grouping or several digits, such as
// 12'345'678.
std::vector<ShareCardKind> everyShareCardKind() {
    WeekInReviewSummary week;
    week.xpBySkill = {{"Attack", 1, 2, 123'456}, {"Slayer", 80, 81, 98'765}};
    week.lootValueGP = 12'345'678;
    week.deathCount = 2;
    return {ShareCardKind::PersonalBest{"Zulrah", 83, {}}, ShareCardKind::LevelUp{"Attack", 99, {}},
            ShareCardKind::BigDrop{"Tanzanite fang", 2'345'678, {}}, ShareCardKind::WeekReview{week},
            ShareCardKind::AttemptTrend{"Fight Caves", 12, 63, 41.5, "Reaching further than last week."}};
}

// Allows each colour channel to be off by 2, since a pixel near a corner is already slightly along
// the gradient and rounded to 8 bits. Alpha gets no slack: the card must be fully opaque.
bool closeTo(QRgb pixel, SrgbColor expected) {
    return std::abs(qRed(pixel) - expected.red()) <= 2 && std::abs(qGreen(pixel) - expected.green()) <= 2 &&
           std::abs(qBlue(pixel) - expected.blue()) <= 2 && qAlpha(pixel) == 255;
}

TEST(ShareCardDrawingTest, EveryKindAndAppearanceRendersTheGradientCorners) {
    for (const ShareCardKind& kind : everyShareCardKind()) {
        for (const ShareCardAppearance appearance : allShareCardAppearances) {
            SCOPED_TRACE(std::string(kind.headline()) + " " + std::string(toString(appearance)));
            const QImage image = renderShareCard({kind, "Orvane", true, appearance}, QDate(2025, 1, 6));
            // Size counts device pixels, so 2400 by 1350 at a ratio of 2 is a card of 1200 by 675
            // logical units. A wrong size stops the test before pixels are read at fixed
            // positions.
            ASSERT_EQ(image.size(), QSize(2400, 1350));
            EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2.0);
            const ShareCardColors colors = ShareCardColors::forAppearance(appearance);
            EXPECT_TRUE(closeTo(image.pixel(2, 2), colors.backgroundStart));
            // Mirrors the first sample: the last pixel is (2399, 1349), so this one also lies 2 in
            // from both edges.
            EXPECT_TRUE(closeTo(image.pixel(2397, 1347), colors.backgroundEnd));
        }
    }
}

TEST(ShareCardDrawingTest, LineLimitsEndInAnEllipsis) {
    const QFont font = ShareCardFonts::font(ShareCardContent::Weight::bold, 54);
    const QString longName = QStringLiteral(
        "The Nightmare of Ashihama and every one of her parasites, husks and sleepwalkers, "
        "fought in the Sisterhood Sanctuary beneath Slepe");
    const QStringList lines = shareCardLines(longName, font, 1088, 2);
    // Must hold before last() is called, which needs a non-empty list.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(lines.last()), 1088);
    // A limit of 0 means no limit, so the same name runs past the two lines it was cut to above.
    EXPECT_GT(shareCardLines(longName, font, 1088, 0).size(), 2);
    // Markup is text like any other.
    EXPECT_EQ(shareCardLines(QStringLiteral("<b>x</b>"), font, 1088, 2), QStringList{QStringLiteral("<b>x</b>")});
}

TEST(ShareCardDrawingTest, NumbersUseAFaceWithEqualDigits) {
    const QFont numbers = ShareCardFonts::font(ShareCardContent::Weight::heavy, 72, true);
    EXPECT_EQ(numbers.families().front(), ShareCardFonts::roundedFaceHasTabularDigits()
                                              ? ShareCardFonts::roundedFamily()
                                              : ShareCardFonts::tabularFamily());
    const QFontMetricsF metrics(numbers);
    // Compares 1 to 9 with 0, so equal advances keep a number's width independent of which digits
    // it holds.
    for (char digit = '1'; digit <= '9'; ++digit) {
        EXPECT_NEAR(metrics.horizontalAdvance(QLatin1Char(digit)), metrics.horizontalAdvance(QLatin1Char('0')), 0.01)
            << digit;
    }
    EXPECT_EQ(ShareCardFonts::font(ShareCardContent::Weight::bold, 54).families().front(),
              ShareCardFonts::roundedFamily());
}

}  // namespace
}  // namespace orvane
