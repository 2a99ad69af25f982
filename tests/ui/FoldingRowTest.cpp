/*
 * Checks a row that places its widgets side by side where they fit and stacks them where they do
 * not. Two tests use Rows to compare it with a plain QHBoxLayout holding the same texts; the other
 * two put a wrapping label in a window of their own. Qt applies layout changes through posted
 * events, so a test changes a size or a text, calls settle, and only then reads geometry.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

#include "ui/FoldingRow.h"

namespace orvane {
namespace {

// Handles pending events in several turns, since applying one layout request can post another for
// a parent or a child. Geometry read before this may still be the old one.
void settle() {
    for (int turn = 0; turn < 4; ++turn) {
        QApplication::processEvents();
    }
}

// A folding row and, in a window of its own, the same widgets in a plain
// horizontal box: a name, room, and a button kept at the right.
struct Rows {
    Rows() {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* plain = &reference;
        auto* box = new QHBoxLayout(plain);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        plainName = new QLabel(QStringLiteral("Old School RuneScape Wiki"), plain);
        box->addWidget(plainName);
        box->addStretch(1);
        box->addSpacing(12);
        plainButton = new QPushButton(QStringLiteral("Regenerate secret URL"), plain);
        box->addWidget(plainButton);
        reference.setAttribute(Qt::WA_DontShowOnScreen);

        // The 12 matches the box's spacing above, and 8 is the gap between stacked widgets. The
        // items must be added in the same order as in the box, or the geometries cannot be
        // compared.
        row = new FoldingRow(12, 8, &window);
        name = new QLabel(plainName->text(), row);
        row->addWidget(name);
        row->addStretch(1);
        row->addSpacing(12);
        button = new QPushButton(plainButton->text(), row);
        row->addWidget(button);
        column->addWidget(row);
        // The stretch takes up the rest of the window's 300 px, so the row gets the height it asks
        // for and not the window's.
        column->addStretch(1);
        window.setAttribute(Qt::WA_DontShowOnScreen);
    }
    // Lays out both windows for one width. The reference is kept at its minimum width or more,
    // because a plain box cannot stack, so its geometry is a fair comparison only where the row is
    // side by side too.
    void showAt(int width) {
        window.resize(width, 300);
        window.show();
        reference.resize(std::max(width, reference.minimumSizeHint().width()), reference.sizeHint().height());
        reference.show();
        settle();
    }
    // These two windows own the widgets below through Qt's parent links, so the pointers are valid
    // only while the Rows object lives.
    QWidget reference;
    QWidget window;
    QLabel* plainName = nullptr;
    QPushButton* plainButton = nullptr;
    FoldingRow* row = nullptr;
    QLabel* name = nullptr;
    QPushButton* button = nullptr;
};

TEST(FoldingRow, SideBySideItLaysOutAsABoxAndStacksOnlyWhereTheyDoNotFit) {
    Rows rows;
    rows.showAt(500);
    // The needed width depends on font and style, so it is asked of the row and not written as a
    // number.
    const int needed = rows.row->sideBySideWidth();
    ASSERT_LT(needed, 500);
    // The exact width still counts as fitting, so the limit itself is tested along with a roomy
    // width.
    for (const int width : {500, needed}) {
        rows.showAt(width);
        SCOPED_TRACE(width);
        EXPECT_FALSE(rows.row->isStacked());
        EXPECT_EQ(rows.name->geometry(), rows.plainName->geometry());
        EXPECT_EQ(rows.button->geometry(), rows.plainButton->geometry());
    }

    // One pixel short: the button goes under the name, both at the left.
    rows.showAt(needed - 1);
    EXPECT_TRUE(rows.row->isStacked());
    EXPECT_EQ(rows.name->pos(), QPoint(0, 0));
    // With a name 16 px high and a button 24 px high, the button starts at 16 + 8 = 24 and the row
    // is 48 px high.
    EXPECT_EQ(rows.button->pos(), QPoint(0, rows.name->height() + 8));
    EXPECT_EQ(rows.button->size(), rows.button->sizeHint());
    EXPECT_EQ(rows.row->height(), rows.name->height() + 8 + rows.button->height());
    EXPECT_EQ(rows.row->height(), rows.row->heightForWidth(rows.row->width()));
    // If the row's least width stayed at the side-by-side width, the window's layout would never
    // let it get narrow enough to stack.
    EXPECT_LT(rows.row->minimumSizeHint().width(), needed);

    rows.showAt(500);
    EXPECT_FALSE(rows.row->isStacked());
    EXPECT_EQ(rows.name->geometry(), rows.plainName->geometry());
    EXPECT_EQ(rows.row->height(), rows.plainButton->height());
}

TEST(FoldingRow, ATextThatGrowsPastTheRoomStacksTheRowWithoutAResize) {
    Rows rows;
    rows.showAt(460);
    ASSERT_FALSE(rows.row->isStacked());
    // The window stays at 460 px and only the label's size hint changes, so the row has to compare
    // its needed width again on the layout request that follows.
    rows.name->setText(QStringLiteral("Old School RuneScape Wiki \u00b7 Game content \u00b7 CC BY-NC-SA 3.0"));
    settle();
    EXPECT_TRUE(rows.row->isStacked());
    EXPECT_EQ(rows.row->height(), rows.row->heightForWidth(rows.row->width()));
    EXPECT_FALSE(rows.button->geometry().intersects(rows.name->geometry()));

    rows.name->setText(QStringLiteral("Wiki"));
    settle();
    EXPECT_FALSE(rows.row->isStacked());
    EXPECT_EQ(rows.row->height(), rows.plainButton->height());
}

TEST(FoldingRow, StackedAStretchedWidgetTakesTheWholeWidthAndItsWrappedHeight) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new FoldingRow(8, 8, &window);
    auto* words =
        new QLabel(QStringLiteral("Includes every profile, snapshot, fact, goal, routine, timer and setting."), row);
    words->setWordWrap(true);
    row->addWidget(words, 1);
    auto* button = new QPushButton(QStringLiteral("Export Player Data\u2026"), row);
    row->addWidget(button);
    column->addWidget(row);
    column->addStretch(1);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    // Side by side, the text would get 20 - 8 = 12 px, too little to fit. Stacked, the button
    // still has its full width.
    const int width = button->sizeHint().width() + 20;
    window.resize(width, 400);
    window.show();
    settle();

    ASSERT_TRUE(row->isStacked());
    EXPECT_EQ(words->width(), width);
    EXPECT_EQ(words->height(), words->heightForWidth(width));
    EXPECT_EQ(button->y(), words->height() + 8);
    // Without a stretch factor the button keeps its preferred width, leaving 20 px free beside it.
    EXPECT_EQ(button->width(), button->sizeHint().width());
    EXPECT_EQ(row->height(), row->heightForWidth(width));
}

// A page's scrolling column is at least as tall as its rows' least heights:
// side by side on a wide page, a wrapping text on one line must not ask for
// the lines it takes at its preferred width, which left blank room below
// the last row.
TEST(FoldingRow, SideBySideAWrappedTextAsksNoMoreHeightThanItsLineOnAWidePage) {
    QScrollArea scroll;
    scroll.setWidgetResizable(true);
    scroll.setFrameShape(QFrame::NoFrame);
    scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page needs no parent here, as setWidget hands it to the scroll area.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new FoldingRow(8, 8, page);
    auto* words = new QLabel(
        QStringLiteral("Simplified trainer \u00b7 timings approximate \u00b7 Attack cycle from the wiki"), row);
    words->setWordWrap(true);
    row->addWidget(words, 1);
    row->addWidget(new QLabel(QStringLiteral("Single Jad"), row), 0, Qt::AlignTop);
    column->addWidget(row);
    scroll.setWidget(page);
    scroll.setAttribute(Qt::WA_DontShowOnScreen);
    const int width = row->sideBySideWidth() + 600;
    // A resizable page is stretched to fill its viewport. At only 10 px high the viewport adds
    // nothing, so any surplus height the row asks for shows up in the page's height.
    scroll.resize(width, 10);
    scroll.show();
    settle();

    ASSERT_FALSE(row->isStacked());
    EXPECT_EQ(page->height(), row->heightForWidth(width));
    EXPECT_EQ(words->height(), words->heightForWidth(words->width()));
}

}  // namespace
}  // namespace orvane
