/*
 * Checks what small display widgets expose to the user and to screen readers: text, accessible
 * name, tooltip, and whether a picture is used. The tests build widgets directly and read their
 * accessors back without showing them; the hover test also sends mouse events to a sized but
 * hidden chart. The progress test sets the process-wide default locale and leaves the C locale in
 * place when it ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

#include <limits>

#include "ui/ContentObjectIcon.h"
#include "ui/FreshnessBadge.h"
#include "ui/GameEntityIcon.h"
#include "ui/OrvaneProgressBar.h"
#include "ui/OrvaneTimeSeriesChart.h"
#include "ui/SourceBadge.h"
#include "ui/StateBadge.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

TEST(DataViewsTest, BadgesNameThemselvesForAssistiveTechnology) {
    EXPECT_EQ(SourceBadge(FactSource::publicData).accessibleName(), QStringLiteral("Source: Public"));
    EXPECT_EQ(SourceBadge(FactSource::publicData).toolTip(), QStringLiteral("Source: Public"));
    EXPECT_EQ(SourceBadge(FactSource::publicData).text(), QStringLiteral("Public"));
    EXPECT_EQ(FreshnessBadge(FreshnessState::stale, std::chrono::system_clock::now()).accessibleName(),
              QStringLiteral("Freshness: Stale"));
    EXPECT_EQ(StateBadge(OrvaneState::due).text(), QStringLiteral("Due"));
    // An explicit empty string differs from leaving the argument out: it keeps the badge blank,
    // while the call above falls back to the state's own word.
    EXPECT_EQ(StateBadge(OrvaneState::due, QString()).text(), QString());
}

TEST(DataViewsTest, ProgressBarClampsAndReadsItsPercentage) {
    // The expected texts use the US English form, "50%" with no space, so the default locale is
    // pinned before a bar formats its value.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Finite values go to the nearest end, 1.7 to 100% and -0.2 to 0%. Infinity reads as 0% and
    // not 100%, so clamping alone would not pass.
    const std::pair<double, const char*> cases[] = {
        {0.5, "50%"}, {1.7, "100%"}, {-0.2, "0%"}, {nan, "0%"}, {inf, "0%"}};
    for (const auto& [value, text] : cases) {
        OrvaneProgressBar bar(value, std::nullopt, OrvaneProgressTone::primary, true);
        EXPECT_EQ(bar.percentageText(), QString::fromLatin1(text)) << value;
        EXPECT_EQ(bar.accessibleName(), QStringLiteral("Progress"));
        EXPECT_EQ(bar.accessibleDescription(), QString::fromLatin1(text));
    }
    OrvaneProgressBar bare(0.3);
    EXPECT_TRUE(bare.findChildren<QLabel*>().isEmpty());
    QLocale::setDefault(QLocale::c());
}

TEST(DataViewsTest, ChartNamesItsQuantity) {
    const std::vector<TimeSeriesPoint> points{{Instant{} + 1h, 1}, {Instant{} + 2h, 2}};
    EXPECT_EQ(OrvaneTimeSeriesChart(points).accessibleName(), QStringLiteral("Time series chart"));
    EXPECT_EQ(OrvaneTimeSeriesChart(points, {}, QStringLiteral("Price")).accessibleName(),
              QStringLiteral("Price over time"));
}

TEST(DataViewsTest, ChartHoverSnapsToPointsAndClearsOutsideThePlot) {
    const Instant start = Instant{} + 24h * 20000;
    // Times 10 hours apart put the second point halfway along the time axis, which the hover
    // positions below count on.
    const std::vector<TimeSeriesPoint> points{{start, 5}, {start + 10h, 3}, {start + 20h, 5}};
    OrvaneTimeSeriesChart chart(points);
    chart.resize(400, 200);
    const auto hover = [&](QPointF at) {
        // No button is held, so this is a hover and not a drag. sendEvent delivers at once, so the
        // scrub date can be read straight after.
        QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
    };
    hover({chart.width() - 14.0, 100});
    ASSERT_TRUE(chart.scrubDate());
    EXPECT_EQ(*chart.scrubDate(), start + 20h);
    // Just past the middle still snaps to the middle point, never between points.
    hover({chart.width() / 2.0 + 20, 100});
    ASSERT_TRUE(chart.scrubDate());
    EXPECT_EQ(*chart.scrubDate(), start + 10h);
    // The previous hover left a date set, so x = 2, left of the plot, has to clear it.
    hover({2, 100});
    EXPECT_FALSE(chart.scrubDate());
}

TEST(DataViewsTest, IconsFallBackForMissingArtworkAndBadBytes) {
    const auto icon = [](std::optional<QString> name) {
        return ContentObjectIcon(name, QStringLiteral("Label"), 40, QStringLiteral("cube.transparent")).showsArtwork();
    };
    EXPECT_TRUE(icon(QStringLiteral("BrandWaystone")));
    EXPECT_FALSE(icon(QStringLiteral("NoSuchArtwork")));
    // A name is not resolved as a path: the artwork found above counts as missing when reached
    // through "../".
    EXPECT_FALSE(icon(QStringLiteral("../artwork/BrandWaystone")));
    EXPECT_FALSE(icon(QString()));
    EXPECT_FALSE(icon(std::nullopt));

    // Bytes that do not decode cost only the picture; the accessible name and the tooltip still
    // carry their texts.
    GameEntityIcon broken(QByteArray("not an image"), QStringLiteral("Gold bar"), QString(),
                          QStringLiteral("https://example.test/gold"));
    EXPECT_FALSE(broken.showsImage());
    EXPECT_EQ(broken.accessibleName(), QStringLiteral("Gold bar"));
    EXPECT_EQ(broken.toolTip(), QStringLiteral("https://example.test/gold"));
}

}  // namespace
}  // namespace orvane
