/*
 * These tests drive ToolsTabView through a UserDefaults store and a factory for the tool screens,
 * and ToolsTabBar on its own at chosen widths. In the view tests a stored key decides the section,
 * the screen and the selected button, and a click on a button writes that key back. The bar tests
 * show a real window, then resize, select and send wheel events, reading the result from the
 * scroll bar. Checks follow each action with no event loop turn between, so the widgets must react
 * before the call returns.
 */
#include "screens/tools/ToolsTabView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"
#include "screens/tools/ToolTabButton.h"
#include "screens/tools/ToolsTabBar.h"
#include "ui/OrvaneEmptyState.h"

namespace orvane {
namespace {

// Every tool gets a plain labelled screen, except Prayer drain, which is
// treated as not built.
QWidget* makeTool(ToolsSection section, QWidget* parent) {
    // The null return makes the view put up its own OrvaneEmptyState, which the second test
    // checks.
    if (section == ToolsSection::prayerDrain) {
        return nullptr;
    }
    // fromUtf8 gets only a pointer here and reads up to a null byte, so the text from toString
    // must end in one.
    return new QLabel(QString::fromUtf8(toString(section).data()), parent);
}

// Returns the first selected button, or null when none is, so callers check before they
// dereference. A second selected button would go unnoticed.
ToolTabButton* selectedButton(const ToolsTabView& view) {
    for (auto* button : view.tabBar()->buttons()) {
        if (button->isSelected()) {
            return button;
        }
    }
    return nullptr;
}

TEST(ToolsTabView, StoredTextChoosesTheToolAndIsNeverRewritten) {
    struct Case {
        // nullopt means the key was not written at all, which is a different state from stored
        // text.
        std::optional<std::string> stored;
        ToolsSection shown;
    };
    // Names match by exact case: "bankValue" opens its tool, while "BankValue" falls back to
    // moneyMaking.
    const Case cases[] = {
        {std::nullopt, ToolsSection::moneyMaking},
        {"bankValue", ToolsSection::bankValue},
        {"BankValue", ToolsSection::moneyMaking},
        {"", ToolsSection::moneyMaking},
    };
    for (const auto& c : cases) {
        UserDefaults defaults;
        if (c.stored) {
            defaults.setValue(ToolsSectionChoice::sectionKey, *c.stored);
        }
        ToolsTabView view(defaults, makeTool);
        EXPECT_EQ(view.section(), c.shown);
        EXPECT_EQ(view.toolScreen()->objectName().toStdString(), "tool-" + std::string(toString(c.shown)));
        ASSERT_NE(selectedButton(view), nullptr);
        EXPECT_EQ(selectedButton(view)->objectName().toStdString(), "tools-section-" + std::string(toString(c.shown)));
        // The fallback stays on screen only: after "BankValue" shows moneyMaking, the store still
        // holds "BankValue".
        EXPECT_EQ(defaults.stringValue(ToolsSectionChoice::sectionKey), c.stored);
    }
}

TEST(ToolsTabView, ClicksAndWritesFromElsewhereSwitchTheTool) {
    UserDefaults defaults;
    ToolsTabView view(defaults, makeTool);
    view.resize(900, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ToolTabButton* attempts = view.findChild<ToolTabButton*>(QStringLiteral("tools-section-attempts"));
    ASSERT_NE(attempts, nullptr);
    attempts->click();
    EXPECT_EQ(defaults.stringValue(ToolsSectionChoice::sectionKey), "attempts");
    EXPECT_EQ(view.section(), ToolsSection::attempts);
    EXPECT_EQ(view.toolScreen()->objectName(), QStringLiteral("tool-attempts"));

    defaults.setValue(ToolsSectionChoice::sectionKey, "practice");
    EXPECT_EQ(view.section(), ToolsSection::practice);
    EXPECT_TRUE(selectedButton(view)->objectName().endsWith(QStringLiteral("practice")));

    // A tool not built yet shows the empty state.
    defaults.setValue(ToolsSectionChoice::sectionKey, "prayerDrain");
    EXPECT_NE(qobject_cast<OrvaneEmptyState*>(view.toolScreen()), nullptr);
}

TEST(ToolsTabView, TheTestingKeyHoldsPracticeWhileItExists) {
    UserDefaults defaults;
    defaults.setValue(ToolsSectionChoice::sectionKey, "watchlist");
    // The practice key outranks the stored section, so practice shows although "watchlist" is
    // saved.
    defaults.setValue(ToolsSectionChoice::backgroundPracticeKey, "jad");
    ToolsTabView view(defaults, makeTool);
    EXPECT_EQ(view.section(), ToolsSection::practice);
    view.findChild<ToolTabButton*>(QStringLiteral("tools-section-bankValue"))->click();
    // The click is still saved while practice is held, so removing the key below lands on
    // bankValue, not on the earlier watchlist.
    EXPECT_EQ(defaults.stringValue(ToolsSectionChoice::sectionKey), "bankValue");
    EXPECT_EQ(view.section(), ToolsSection::practice);
    defaults.remove(ToolsSectionChoice::backgroundPracticeKey);
    EXPECT_EQ(view.section(), ToolsSection::bankValue);
}

TEST(ToolsTabBar, GroupedFromSixHundredPointsFlatBelow) {
    ToolsTabBar bar;
    bar.resize(600, 44);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_TRUE(bar.isGrouped());
    EXPECT_EQ(bar.groupTitles(), (QStringList{"Combat", "Economy", "Progress", "Practice"}));
    EXPECT_EQ(bar.dividerCount(), 3);
    EXPECT_EQ(bar.buttons().size(), 9u);
    // 600 is the first grouped width, so one pixel less drops titles and dividers but keeps all
    // nine buttons.
    bar.resize(599, 44);
    EXPECT_FALSE(bar.isGrouped());
    EXPECT_TRUE(bar.groupTitles().isEmpty());
    EXPECT_EQ(bar.dividerCount(), 0);
    EXPECT_EQ(bar.buttons().size(), 9u);
    EXPECT_EQ(bar.height(), 44);
}

// At the narrowest window the flat row holds only some tabs: a mouse wheel,
// which turns only up and down, moves it sideways, and a tab chosen from
// elsewhere (the palette, the practice action) is scrolled into view.
TEST(ToolsTabBar, ANarrowRowFollowsTheWheelAndKeepsTheChosenTabInView) {
    ToolsTabBar bar;
    bar.resize(314, 44);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    auto* scroll = bar.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QScrollBar* row = scroll->horizontalScrollBar();
    // A scroll bar's maximum is zero when the content fits, so a positive one proves that the row
    // overflows.
    ASSERT_GT(row->maximum(), 0) << "the nine tabs fit in 314 px";
    // True only when the whole button lies inside the viewport; a partly cut tab, or a section
    // with no button, gives false.
    const auto inView = [&](ToolsSection section) {
        for (auto* button : bar.buttons()) {
            if (button->section() == section) {
                const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
                return scroll->viewport()->rect().contains(shown);
            }
        }
        return false;
    };

    // Starts with the last tab and then goes back, so the row has to scroll both ways.
    for (const auto section : {ToolsSection::practice, ToolsSection::watchlist, ToolsSection::dpsCalculator}) {
        SCOPED_TRACE(toString(section).data());
        bar.setSelected(section);
        EXPECT_TRUE(inView(section));
    }
    bar.resize(600, 44);
    // Chosen while wide, so the narrowing that follows must bring the tab into view without
    // another setSelected.
    bar.setSelected(ToolsSection::practice);
    bar.resize(314, 44);
    EXPECT_TRUE(inView(ToolsSection::practice)) << "narrowed with the last tab chosen";

    // A tab already in view leaves the row where it is; a new width starts
    // the row from its left unless the chosen tab then falls out of view.
    bar.resize(700, 44);
    ASSERT_GT(row->maximum(), 0);
    EXPECT_EQ(row->value(), row->maximum()) << "wider, with the last tab chosen";
    // At 700 the row rests at its right end with watchlist already visible, so choosing it must
    // not move anything.
    bar.setSelected(ToolsSection::watchlist);
    EXPECT_EQ(row->value(), row->maximum());
    // The new width sends the row back to 0, and watchlist is visible from there too, so it stays.
    bar.resize(710, 44);
    EXPECT_EQ(row->value(), 0);
    bar.setSelected(ToolsSection::dpsCalculator);
    EXPECT_EQ(row->value(), 0);
    bar.setSelected(ToolsSection::practice);
    EXPECT_EQ(row->value(), row->maximum());
    bar.resize(314, 44);

    // Puts the row at its left end by hand, since practice is still chosen and had pulled it to
    // the right.
    row->setValue(0);
    // The number goes in as the angle delta, which Qt counts in eighths of a degree: 120 is 15
    // degrees, one notch of a common mouse. Only the vertical part is set, and sendEvent delivers
    // at once, so the event can live on the stack.
    const auto turn = [&](int degrees) {
        QWheelEvent wheel(QPointF(100, 20), scroll->viewport()->mapToGlobal(QPointF(100, 20)), QPoint(),
                          QPoint(0, degrees), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
    };
    turn(-120);
    const int afterOneNotch = row->value();
    EXPECT_GT(afterOneNotch, 0);
    // Twenty notches in one event overshoot the row, which must stop at its maximum.
    turn(-120 * 20);
    EXPECT_EQ(row->value(), row->maximum());
    EXPECT_TRUE(inView(ToolsSection::practice));
    turn(120 * 20);
    EXPECT_EQ(row->value(), 0);
}

}  // namespace
}  // namespace orvane
