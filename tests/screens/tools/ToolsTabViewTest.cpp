#include "screens/tools/ToolsTabView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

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
    if (section == ToolsSection::prayerDrain) {
        return nullptr;
    }
    return new QLabel(QString::fromUtf8(toString(section).data()), parent);
}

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
        std::optional<std::string> stored;
        ToolsSection shown;
    };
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
    defaults.setValue(ToolsSectionChoice::backgroundPracticeKey, "jad");
    ToolsTabView view(defaults, makeTool);
    EXPECT_EQ(view.section(), ToolsSection::practice);
    view.findChild<ToolTabButton*>(QStringLiteral("tools-section-bankValue"))->click();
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
    bar.resize(599, 44);
    EXPECT_FALSE(bar.isGrouped());
    EXPECT_TRUE(bar.groupTitles().isEmpty());
    EXPECT_EQ(bar.dividerCount(), 0);
    EXPECT_EQ(bar.buttons().size(), 9u);
    EXPECT_EQ(bar.height(), 44);
}

}  // namespace
}  // namespace orvane
