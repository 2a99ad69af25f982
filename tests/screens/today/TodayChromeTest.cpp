/*
 * Checks the shared frame of the Today panels and their disclosure button: header band, rule, icon
 * choice, score shield, compact cap and painting. Each test fills a TodayPanelHeader, builds a
 * TodayDashboardPanel from it and reads back either its rectangles or its child widgets. The panel
 * takes its header at construction, so another look means another panel. Tests that read
 * rectangles or pixels call layOut() first; those that only look at child widgets do not need it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "screens/today/TodayDashboardPanel.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayScoreShield.h"
#include "ui/OrvaneTheme.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

// Reads labels whether shown or not, so it also works on panels that were never laid out.
QStringList labelTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

// Gives the panel a definite size and finishes its layout. The fixed height of 260 makes grabbed
// images the same size, so they can be compared pixel by pixel.
void layOut(QWidget& widget, int width = 420) {
    OrvaneTheme::applyScheme(&widget, true);
    widget.resize(width, 260);
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QApplication::processEvents();
}

TEST(TodayChromeTest, HeaderBandAndRuleKeepTheirHeightWhateverTheHeaderHolds) {
    // The three headers go from a bare title through a crowded one with icon and detail to one
    // with a score shield. None of them may stretch the band, or panels side by side would have
    // their rules at different heights.
    std::vector<TodayPanelHeader> headers(3);
    headers[0].title = QStringLiteral("Timers");
    headers[1].title = QStringLiteral("A title long enough to crowd the band with words");
    headers[1].softIcon = TodaySoftIconKind::sessionLoot;
    headers[1].detail = QStringLiteral("12 active");
    headers[2].title = QStringLiteral("Account");
    headers[2].systemImage = QStringLiteral("shield.lefthalf.filled");
    headers[2].detail = QStringLiteral("87");
    headers[2].detailStyle = TodayPanelDetailStyle::score;
    for (const TodayPanelHeader& header : headers) {
        TodayDashboardPanel panel(header);
        layOut(panel);
        EXPECT_EQ(panel.headerBandRect().height(), 38) << header.title.toStdString();
        EXPECT_EQ(panel.ruleRect().height(), 2);
        EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("today-panel-header"))->height(), 38);
        // QRect::bottom() is top plus height minus one, so the rule starts at the very next pixel
        // row: a 38 px band with its top at 0 has its bottom at 37 and the rule at 38.
        EXPECT_EQ(panel.ruleRect().top(), panel.headerBandRect().bottom() + 1);
    }
}

// Frames outlive their panels (the page is made again each time it shows):
// a panel made again paints as the first did, and one of another look or
// scheme at the same size never gets the first one's frame.
TEST(TodayChromeTest, APanelMadeAgainPaintsTheFrameOfItsOwnLook) {
    // The panel is local, so it is gone before the next one is built, and anything that carries
    // over must live outside the panels. layOut() applies the dark scheme, so the wanted scheme is
    // applied after it and before grab(), which renders at once.
    const auto painted = [](ColorToken body, bool compact, bool dark) {
        TodayPanelHeader header;
        header.title = QStringLiteral("Due");
        header.bodyColor = body;
        header.compactHeader = compact;
        TodayDashboardPanel panel(header);
        layOut(panel);
        OrvaneTheme::applyScheme(&panel, dark);
        return panel.grab().toImage();
    };
    // The reference image. The repeat must equal it, and each later call changes exactly one
    // argument (body colour, compact header or scheme), so a failure tells which of them was
    // ignored when a frame was reused.
    const QImage first = painted(ColorToken::bgPanel, false, true);
    EXPECT_EQ(painted(ColorToken::bgPanel, false, true), first);
    EXPECT_NE(painted(ColorToken::bgPanelRaised, false, true), first);
    EXPECT_NE(painted(ColorToken::bgPanel, true, true), first);
    EXPECT_NE(painted(ColorToken::bgPanel, false, false), first);
}

// With both icons set, the band holds just two direct children, which leaves no room for a system
// image beside the faceted icon. With both reset, the title alone remains.
TEST(TodayChromeTest, SoftIconWinsOverTheSystemImage) {
    TodayPanelHeader header;
    header.title = QStringLiteral("Both");
    header.softIcon = TodaySoftIconKind::navigationGoals;
    header.systemImage = QStringLiteral("scope");
    TodayDashboardPanel panel(header);
    const QWidget* band = panel.findChild<QWidget*>(QStringLiteral("today-panel-header"));
    // The faceted icon and the title, nothing else.
    EXPECT_EQ(band->findChildren<TodaySoftFacetedIcon*>().size(), 1);
    EXPECT_EQ(band->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);

    header.softIcon.reset();
    header.systemImage.reset();
    TodayDashboardPanel bare(header);
    EXPECT_EQ(bare.findChild<QWidget*>(QStringLiteral("today-panel-header"))
                  ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                  .size(),
              1);
}

// The score style alone adds nothing: without a detail there is no number to show, so both the
// shield and its "Score" caption are left out.
TEST(TodayChromeTest, ScoreStyleShowsTheShieldOnlyWithADetail) {
    TodayPanelHeader header;
    header.title = QStringLiteral("Account");
    header.detailStyle = TodayPanelDetailStyle::score;
    const TodayDashboardPanel without(header);
    EXPECT_FALSE(labelTexts(without).contains(QStringLiteral("Score")));
    EXPECT_EQ(without.findChild<TodayScoreShield*>(), nullptr);

    header.detail = QStringLiteral("87");
    const TodayDashboardPanel with(header);
    EXPECT_TRUE(labelTexts(with).contains(QStringLiteral("Score")));
    ASSERT_NE(with.findChild<TodayScoreShield*>(), nullptr);
    EXPECT_EQ(with.findChild<TodayScoreShield*>()->score(), QStringLiteral("87"));
}

// Only the cap and the rule shrink to 196 px, and they stay at the band's left edge. The full
// width expected without the compact header is read from the panel itself, so it does not depend
// on the panel's margins.
TEST(TodayChromeTest, CompactHeaderCapsTheBandAndRuleAt196) {
    for (const bool compact : {true, false}) {
        TodayPanelHeader header;
        header.title = QStringLiteral("Compact");
        header.compactHeader = compact;
        TodayDashboardPanel panel(header);
        layOut(panel, 500);
        const int width = compact ? 196 : panel.headerBandRect().width();
        EXPECT_EQ(panel.capRect().width(), width) << compact;
        EXPECT_EQ(panel.ruleRect().width(), width) << compact;
        EXPECT_EQ(panel.capRect().left(), panel.headerBandRect().left());
    }
}

// The last two arguments are the chevron and the box. The box picks the role, secondary instead of
// quiet, and the chevron widens the size hint, so the two size hints compared at the end differ in
// that flag alone.
TEST(TodayChromeTest, DisclosureActionIsQuietOrBoxedWithAnOptionalChevron) {
    const TodayDisclosureAction quiet(QStringLiteral("Edit"), QStringLiteral("pencil"), false, false);
    EXPECT_EQ(quiet.role(), OrvaneButtonRole::quiet);
    EXPECT_TRUE(quiet.isCompact());
    EXPECT_FALSE(quiet.showsChevron());
    const TodayDisclosureAction boxed(QStringLiteral("Edit"), std::nullopt, true, true);
    EXPECT_EQ(boxed.role(), OrvaneButtonRole::secondary);
    EXPECT_TRUE(boxed.showsChevron());
    // The chevron takes room of its own.
    EXPECT_GT(TodayDisclosureAction(QStringLiteral("Edit"), std::nullopt, true, false).sizeHint().width(),
              TodayDisclosureAction(QStringLiteral("Edit"), std::nullopt, false, false).sizeHint().width());
}

}  // namespace
}  // namespace orvane
