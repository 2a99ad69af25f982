#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "ui/PageComboBox.h"

namespace orvane {
namespace {

// Answers whether the widget kept the turn; one it leaves goes on to the
// page under it (as Qt passes on a wheel turn from the mouse).
bool wheelDownOn(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

// Scrolling a settings page past its quiet-hours picker once stored a new time.
TEST(PageComboBox, TheWheelScrollsThePageUntilThePlayerPicksTheBox) {
    QScrollArea page;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* field = new QLineEdit(content);
    column->addWidget(field);
    auto* box = new PageComboBox(content);
    for (const char* time : {"22:00", "22:15", "22:30", "22:45"}) {
        box->addItem(QString::fromLatin1(time));
    }
    int picks = 0;
    QObject::connect(box, &QComboBox::activated, [&picks] { ++picks; });
    column->addWidget(box);
    column->addSpacing(2000);
    page.setWidget(content);
    page.setWidgetResizable(true);
    page.resize(300, 300);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    field->setFocus();

    EXPECT_FALSE(wheelDownOn(box));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(picks, 0);
    EXPECT_FALSE(box->hasFocus());

    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(wheelDownOn(box));
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_GT(picks, 0);
}

}  // namespace
}  // namespace orvane
