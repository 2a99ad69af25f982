#include "screens/money/MoneyMakingView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "features/money/PreviewMoneyMakingToolModel.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"
#include "screens/money/MoneyMethodCard.h"
#include "screens/money/MoneyMethodDetailSheet.h"
#include "screens/tools/ToolsTabView.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

const Instant kMoneyViewNow = Instant{} + std::chrono::hours(24 * 20'000);

GameMoneyMethod viewMethod(const char* slug, std::int64_t attackLevel, bool ironmanOk = true) {
    GameMoneyMethod method;
    method.slug = slug;
    method.name = std::string("Method ") + slug;
    method.gpHrLow = 250'000;
    method.gpHrHigh = 1'200'000;
    method.category = "combat";
    method.intensity = MoneyMethodIntensity::low;
    method.ironmanOk = ironmanOk;
    method.wikiURL = "https://oldschool.runescape.wiki/w/Money_making_guide";
    if (attackLevel > 0) {
        method.requirements.skills["Attack"] = attackLevel;
    }
    return method;
}

QString viewLabel(const QWidget& root, const char* name) {
    auto* label = root.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
}

bool viewHasText(const QWidget& root, const QString& text) {
    for (auto* label : root.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

TEST(MoneyMakingView, FreshPageStartsUnfilteredAndDimsUnmetMethods) {
    PreviewMoneyMakingToolModel model({viewMethod("a", 0), viewMethod("b", 90)}, kMoneyViewNow);
    model.skillLevels = std::map<std::string, std::int64_t>{{"Attack", 60}};
    MoneyMakingView view(model);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(model.summaryRefreshes, 1);
    EXPECT_EQ(view.findChild<OrvaneDropdown*>(QStringLiteral("money-filter-intensity"))->selection(),
              QStringLiteral("All"));
    EXPECT_EQ(view.findChild<OrvaneDropdown*>(QStringLiteral("money-filter-category"))->selection(),
              QStringLiteral("All"));
    EXPECT_EQ(view.findChild<OrvaneDropdown*>(QStringLiteral("money-filter-sort"))->selection(),
              QStringLiteral("Guide band"));
    auto* toggle = view.findChild<QCheckBox*>(QStringLiteral("money-filter-ironman"));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("money-ironman-note"))->isVisibleTo(&view));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("money-sort-note"))->isVisibleTo(&view));
    EXPECT_EQ(viewLabel(view, "money-counts"), QStringLiteral("1 eligible \u00b7 2 shown"));

    const auto cards = view.cards();
    ASSERT_EQ(cards.size(), 2u);
    for (auto* card : cards) {
        EXPECT_EQ(card->opacity(), card->ranked().isEligible() ? 1.0 : 0.82) << card->ranked().method.slug;
        EXPECT_TRUE(viewHasText(*card, QStringLiteral("250K/hr \u2013 1.2M/hr")));
    }

    auto filters = view.filters();
    filters.sortMode = MoneyMethodSortMode::bestForYou;
    view.setFilters(filters);
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("money-sort-note"))->isVisibleTo(&view));
}

TEST(MoneyMakingView, IronmanProfileLocksTheToggleOn) {
    PreviewMoneyMakingToolModel model({viewMethod("a", 0), viewMethod("ge", 0, false)}, kMoneyViewNow);
    model.ironman = true;
    MoneyMakingView view(model);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.filters().ironmanOnly);
    auto* toggle = view.findChild<QCheckBox*>(QStringLiteral("money-filter-ironman"));
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("money-ironman-note"))->isVisibleTo(&view));
    EXPECT_TRUE(viewHasText(view, QStringLiteral("Ironman profiles always hide GE-reliant methods.")));
    toggle->setChecked(false);
    EXPECT_TRUE(view.filters().ironmanOnly);
    EXPECT_TRUE(toggle->isChecked());

    // A main account keeps the filter until the player clears it.
    model.ironman = false;
    view.refresh();
    EXPECT_TRUE(view.filters().ironmanOnly);
    EXPECT_TRUE(toggle->isEnabled());
    toggle->setChecked(false);
    EXPECT_FALSE(view.filters().ironmanOnly);
}

TEST(MoneyMakingView, FiltersThatMatchNothingShowTheEmptyState) {
    PreviewMoneyMakingToolModel model({viewMethod("a", 0)}, kMoneyViewNow);
    MoneyMakingView view(model);
    view.show();
    QApplication::processEvents();
    auto filters = view.filters();
    filters.intensity = MoneyMethodIntensity::high;
    view.setFilters(filters);
    EXPECT_EQ(view.findChild<OrvaneDropdown*>(QStringLiteral("money-filter-intensity"))->selection(),
              QStringLiteral("High"));
    EXPECT_EQ(viewLabel(view, "money-counts"), QStringLiteral("0 eligible \u00b7 0 shown"));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("money-empty"))->isVisibleTo(&view));
    EXPECT_TRUE(viewHasText(view, QStringLiteral("No methods match")));
    EXPECT_TRUE(view.cards().empty());
}

TEST(MoneyMakingView, ColumnsFollowTheWidthAndCardsAreMadeInBatches) {
    std::vector<GameMoneyMethod> methods;
    for (int i = 0; i < 60; ++i) {
        methods.push_back(viewMethod(("m" + std::to_string(i)).c_str(), 0));
    }
    PreviewMoneyMakingToolModel model(methods, kMoneyViewNow);
    MoneyMakingView view(model);
    view.resize(1000, 700);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.columnCount(), 3);
    EXPECT_EQ(view.cards().size(), static_cast<std::size_t>(MoneyMakingView::cardBatch));
    view.resize(600, 700);
    QApplication::processEvents();
    EXPECT_EQ(view.columnCount(), 2);
    view.resize(500, 700);
    QApplication::processEvents();
    EXPECT_EQ(view.columnCount(), 1);
}

TEST(MoneyMakingView, TappingACardOpensItsSheet) {
    PreviewMoneyMakingToolModel model({viewMethod("a", 0)}, kMoneyViewNow);
    MoneyMakingView view(model);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.cards().size(), 1u);
    Q_EMIT view.cards().front()->activated();
    ASSERT_NE(view.detailSheet(), nullptr);
    EXPECT_EQ(view.detailSheet()->ranked().method.slug, "a");
    view.detailSheet()->close();
}

TEST(MoneyMakingView, LeavingTheSectionAndComingBackResetsTheFilters) {
    PreviewMoneyMakingToolModel model({viewMethod("a", 0)}, kMoneyViewNow);
    UserDefaults defaults;
    ToolsTabView tabs(defaults, [&model](ToolsSection section, QWidget* parent) -> QWidget* {
        return section == ToolsSection::moneyMaking ? new MoneyMakingView(model, parent) : nullptr;
    });
    tabs.show();
    QApplication::processEvents();
    auto* page = qobject_cast<MoneyMakingView*>(tabs.toolScreen());
    ASSERT_NE(page, nullptr);
    auto filters = page->filters();
    filters.intensity = MoneyMethodIntensity::high;
    page->setFilters(filters);
    ToolsSectionChoice::choose(defaults, ToolsSection::bankValue);
    QApplication::processEvents();
    ToolsSectionChoice::choose(defaults, ToolsSection::moneyMaking);
    QApplication::processEvents();
    page = qobject_cast<MoneyMakingView*>(tabs.toolScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->filters(), MoneyMethodFilters{});
    EXPECT_EQ(model.summaryRefreshes, 2);
}

}  // namespace
}  // namespace orvane
