/*
 * Checks the views for loading, empty, offline and warning states, and the label that elides long
 * text. The tests work from outside: they search a view's children for labels and buttons, compare
 * what they find, click a button and count the signals that reach a connected lambda. No view is
 * shown, so the children must exist as soon as the constructor returns.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

#include "ui/LineLimitedLabel.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneLoadingView.h"
#include "ui/OrvaneOfflineView.h"
#include "ui/OrvaneWarningBanner.h"

namespace orvane {
namespace {

// Collects the text of the QLabels below the widget, nested ones included, because findChildren
// searches recursively by default. A test can so look for a text without knowing how the view
// arranges its labels.
QStringList labelTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

TEST(FeedbackViewsTest, LoadingViewReadsAsLoadingTheTitle) {
    OrvaneLoadingView withMessage(QStringLiteral("Prices"), QStringLiteral("Fetching"));
    OrvaneLoadingView bare(QStringLiteral("Prices"));
    EXPECT_EQ(withMessage.accessibleName(), QStringLiteral("Loading: Prices"));
    EXPECT_EQ(bare.accessibleName(), QStringLiteral("Loading: Prices"));
    // Comparing the whole list also shows that no empty label is made for the message left out.
    EXPECT_EQ(labelTexts(bare), QStringList{QStringLiteral("Prices")});
}

TEST(FeedbackViewsTest, EmptyStateShowsAButtonOnlyWithTitleAndAction) {
    int runs = 0;
    // The button needs both actionTitle and showsAction. The first two checks set one without the
    // other and expect none; the last view has both.
    const auto buttons = [](const EmptyStateContent& content) {
        OrvaneEmptyState view(content);
        return view.findChildren<OrvaneButton*>().size();
    };
    EmptyStateContent content{QStringLiteral("No goals"), QStringLiteral("Add one."), QStringLiteral("tray")};
    content.actionTitle = QStringLiteral("New goal");
    EXPECT_EQ(buttons(content), 0);
    content.actionTitle.reset();
    content.showsAction = true;
    EXPECT_EQ(buttons(content), 0);
    content.actionTitle = QStringLiteral("New goal");
    OrvaneEmptyState view(content);
    // The counter is declared before the view, so it outlives the connection that holds it by
    // reference.
    QObject::connect(&view, &OrvaneEmptyState::actionTriggered, [&] { ++runs; });
    const auto found = view.findChildren<OrvaneButton*>();
    // A wrong count has to end the test here, since front() on an empty list is undefined.
    ASSERT_EQ(found.size(), 1);
    found.front()->click();
    EXPECT_EQ(runs, 1);
}

TEST(FeedbackViewsTest, CallerTextIsShownVerbatimAsPlainText) {
    const QString markup = QStringLiteral("<b>Zezima</b> & <i>friends</i>");
    OrvaneWarningBanner banner(markup, markup);
    for (const QLabel* label : banner.findChildren<QLabel*>()) {
        // text() returns the raw string in either format, so this check is the one that catches
        // markup being rendered. Qt's default, AutoText, would take this string for rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    EXPECT_TRUE(labelTexts(banner).contains(markup));
}

TEST(FeedbackViewsTest, WarningBannerOffersDismissOnlyWhenItCan) {
    EXPECT_TRUE(OrvaneWarningBanner(QStringLiteral("A"), QStringLiteral("B")).findChildren<OrvaneButton*>().isEmpty());
    int dismissed = 0;
    OrvaneWarningBanner banner(QStringLiteral("A"), QStringLiteral("B"), true);
    QObject::connect(&banner, &OrvaneWarningBanner::dismissRequested, [&] { ++dismissed; });
    const auto buttons = banner.findChildren<OrvaneButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->accessibleName(), QStringLiteral("Dismiss warning"));
    buttons.front()->click();
    EXPECT_EQ(dismissed, 1);
}

TEST(FeedbackViewsTest, OfflineViewShowsLastUpdateAndRetryWhenGiven) {
    OrvaneOfflineView bare(QStringLiteral("Offline"), QStringLiteral("No connection"));
    EXPECT_TRUE(bare.findChildren<OrvaneButton*>().isEmpty());
    // Joining the texts catches the phrase inside a longer label, not just as a whole label.
    EXPECT_FALSE(labelTexts(bare).join('|').contains(QStringLiteral("Last updated")));

    int retries = 0;
    // Slightly more than five minutes have passed once the text is made, and it still has to read
    // as 5 min.
    OrvaneOfflineView full(QStringLiteral("Offline"), QStringLiteral("No connection"),
                           std::chrono::system_clock::now() - std::chrono::minutes(5), true);
    QObject::connect(&full, &OrvaneOfflineView::retryRequested, [&] { ++retries; });
    EXPECT_TRUE(labelTexts(full).contains(QStringLiteral("Last updated 5 min ago")));
    const auto buttons = full.findChildren<OrvaneButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("Retry"));
    buttons.front()->click();
    EXPECT_EQ(retries, 1);
}

// A status longer than its two lines ends the second one in an ellipsis, and
// a label given the height of one line shows one: no line is drawn cut through.
TEST(FeedbackViewsTest, ALineLimitedLabelElidesInsteadOfCuttingLines) {
    LineLimitedLabel label(TextStyle::caption, ColorToken::textSecondary, 2);
    label.setText(
        QStringLiteral("A practice pattern built from the fight's public mechanics, not a recording of the game."));
    const double spacing = QFontMetricsF(label.font()).lineSpacing();
    const QStringList two = label.linesFor(140, 2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_TRUE(two[1].endsWith(QStringLiteral("\u2026"))) << two[1].toStdString();
    EXPECT_TRUE(two[0].startsWith(QStringLiteral("A practice")));
    // The height is rounded up once, after multiplying. With a spacing of 14.4, two lines give
    // 28.8 and so 29; rounding each line first would give 30.
    EXPECT_EQ(label.heightForWidth(140), static_cast<int>(std::ceil(2 * spacing)));
    for (const QString& line : two) {
        // The ellipsis counts towards the width too, so text has to be dropped to make room for
        // it.
        EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(line), 140.0) << line.toStdString();
    }
    label.resize(140, static_cast<int>(std::ceil(spacing)));
    ASSERT_EQ(label.visibleLines().size(), 1);
    EXPECT_TRUE(label.visibleLines()[0].endsWith(QStringLiteral("\u2026")));
    // The accessible name keeps the full text even while a single elided line is visible.
    EXPECT_EQ(label.accessibleName(), label.text());

    // Two lines are a limit and not a fixed size: a short text gets no ellipsis and the height of
    // one line.
    label.setText(QStringLiteral("Hold on."));
    EXPECT_EQ(label.linesFor(140, 2), QStringList{QStringLiteral("Hold on.")});
    EXPECT_EQ(label.heightForWidth(140), static_cast<int>(std::ceil(spacing)));
}

}  // namespace
}  // namespace orvane
