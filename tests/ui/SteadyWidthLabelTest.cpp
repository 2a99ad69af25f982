/*
 * Checks that a label showing a changing figure grows when it must and otherwise keeps its width,
 * so its neighbours stand still. SteadyRow puts the label and a stretching neighbour into a real
 * window layout, and settle lets pending layout work finish before anything is measured. One test
 * counts the layout requests that reach the window, which shows whether a new figure disturbed the
 * row at all.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

#include "ui/OrvaneTheme.h"
#include "ui/SteadyWidthLabel.h"

namespace orvane {
namespace {

// A figure beside a neighbour in a row, as the session cards hold them.
struct SteadyRow {
    SteadyRow() {
        auto* row = new QHBoxLayout(&window);
        figure = new SteadyWidthLabel(QStringLiteral("8"), OrvaneTheme::font(TextStyle::body), ColorToken::textPrimary,
                                      &window);
        row->addWidget(figure);
        neighbour = new QWidget(&window);
        // The neighbour takes the remaining width, so a change in the label's width shows up as a
        // change in the neighbour's x.
        row->addWidget(neighbour, 1);
        // The window counts as shown and is laid out, but never appears on the screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(400, 60);
        window.show();
        settle();
    }
    // Handling one layout event can post another, so a single pass might stop halfway.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) {
            QApplication::processEvents();
        }
    }
    QWidget window;
    SteadyWidthLabel* figure = nullptr;
    QWidget* neighbour = nullptr;
};

TEST(SteadyWidthLabel, KeepsItsWidthWhileAFigureFitsAndGrowsForOneThatDoesNot) {
    SteadyRow row;
    const int start = row.figure->width();
    const int neighbourX = row.neighbour->x();
    struct Step {
        const char* what;
        QString text;
        // Measured against the width at the start, not the step before: "7" still expects true,
        // because the label keeps the room it took for "1,234,567".
        bool wider;
    };
    const Step steps[] = {
        {"a narrower figure", QStringLiteral("1"), false},
        {"the same figure", QStringLiteral("1"), false},
        {"a wider figure", QStringLiteral("1,234,567"), true},
        {"a narrower one again", QStringLiteral("7"), true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        row.figure->setFigure(step.text);
        SteadyRow::settle();
        EXPECT_EQ(row.figure->text(), step.text);
        EXPECT_EQ(row.figure->width() > start, step.wider);
        EXPECT_EQ(row.neighbour->x() > neighbourX, step.wider);
        // The whole figure shows.
        EXPECT_GE(row.figure->width(), row.figure->fontMetrics().horizontalAdvance(step.text));
    }
}

TEST(SteadyWidthLabel, AFigureThatFitsLeavesTheRowUnlaidOut) {
    SteadyRow row;
    // Widens the label first, so that "1,111" below, with as many digits, fits without a new
    // layout.
    row.figure->setFigure(QStringLiteral("8,888"));
    SteadyRow::settle();
    int requests = 0;
    struct Counter : QObject {
        explicit Counter(int& count) : count_(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            count_ += event->type() == QEvent::LayoutRequest ? 1 : 0;
            // Returning false passes the event on, so the window still does the layout being
            // counted.
            return false;
        }
        int& count_;
    } counter(requests);
    // Installed after settling, so the requests from the widening above are not counted.
    row.window.installEventFilter(&counter);
    row.figure->setFigure(QStringLiteral("1,111"));
    SteadyRow::settle();
    EXPECT_EQ(requests, 0);
    row.figure->setFigure(QStringLiteral("12,345,678"));
    SteadyRow::settle();
    // At least one, since Qt may need more than one request for a single change.
    EXPECT_GE(requests, 1);
}

TEST(SteadyWidthLabel, AnotherFontMeasuresTheFigureAnew) {
    SteadyRow row;
    row.figure->setFigure(QStringLiteral("1,234,567"));
    SteadyRow::settle();
    row.figure->setFont(OrvaneTheme::font(TextStyle::screenTitle));
    SteadyRow::settle();
    // Never cut by the old font's size.
    EXPECT_GE(row.figure->width(), row.figure->fontMetrics().horizontalAdvance(row.figure->text()));
    // The height must follow the new font as well as the width.
    EXPECT_EQ(row.figure->height(), row.figure->sizeHint().height());
}

}  // namespace
}  // namespace orvane
