/*
 * Drives the money-making page against a preview model, checking its filters, its painted card
 * grid and the detail sheet that a card opens. A test fills the model first, then builds and shows
 * the view and runs the event loop, because the checks read the page as it stands once shown.
 * Widgets are looked up by object name or label text, while card contents come from the grid's
 * list model, since the cards are not widgets. Filter changes go through a copy of the view's
 * filters that is edited and handed back. The last test hosts the page in the tools tab to cover
 * its lifetime across section changes.
 */
#include "screens/money/MoneyMakingView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPaintEvent>
#include <algorithm>
#include <map>
#include <QTest>

#include "features/money/PreviewMoneyMakingToolModel.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"
#include "screens/money/MoneyMethodCardDelegate.h"
#include "screens/money/MoneyMethodGridView.h"
#include "screens/money/MoneyMethodListModel.h"
#include "screens/money/MoneyMethodDetailSheet.h"
#include "screens/tools/ToolsTabView.h"
#include "support/KitTypeface.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// A fixed moment, 20,000 days past the clock's epoch, so that results never depend on the day the
// tests run.
const Instant kMoneyViewNow = Instant{} + std::chrono::hours(24 * 20'000);

// Builds a low-intensity combat method whose slug and name both carry the given slug. An
// attackLevel of 0 leaves the requirements empty, so such a method counts as eligible whatever the
// player's levels are.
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

// A missing label gives an empty string, so comparing the result with expected text fails the
// check instead of dereferencing null.
QString viewLabel(const QWidget& root, const char* name) {
    auto* label = root.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
}

// Compares whole label texts, not parts of them. Hidden labels match too, so tests that care about
// visibility also ask isVisibleTo.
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
    // Attack 60 falls short of the 90 that "b" needs, while "a" needs nothing. That gives the "1
    // eligible · 2 shown" expected below: an unmet method is dimmed, not removed.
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
    EXPECT_EQ(testing::controlsOutsideKitTypeface(view), std::vector<std::string>{});
    // isVisibleTo asks whether the note would show within the page, so the answer reflects the
    // page's own hiding and not the state of the window.
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("money-ironman-note"))->isVisibleTo(&view));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("money-sort-note"))->isVisibleTo(&view));
    EXPECT_EQ(viewLabel(view, "money-counts"), QStringLiteral("1 eligible \u00b7 2 shown"));

    const auto* cards = view.methodGrid()->methods();
    ASSERT_EQ(cards->rowCount(), 2);
    // With one met and one unmet method, the loop covers both opacities, 1.0 and 0.82. The band
    // shortens the raw figures, 250,000 to 250K and 1,200,000 to 1.2M.
    for (int row = 0; row < cards->rowCount(); ++row) {
        const auto& ranked = cards->method(row);
        EXPECT_EQ(cards->texts(row).opacity, ranked.isEligible() ? 1.0 : 0.82) << ranked.method.slug;
        EXPECT_EQ(cards->texts(row).band, QStringLiteral("250K/hr \u2013 1.2M/hr"));
    }

    // filters() is edited as a local copy, so nothing changes on the page until setFilters is
    // called.
    auto filters = view.filters();
    filters.sortMode = MoneyMethodSortMode::bestForYou;
    view.setFilters(filters);
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("money-sort-note"))->isVisibleTo(&view));
}

TEST(MoneyMakingView, IronmanProfileLocksTheToggleOn) {
    // "ge" is the method with ironmanOk false, the kind that the ironman filter hides.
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
    // A disabled checkbox still obeys setChecked from code, so this reaches past the lock. The
    // page has to put the tick back itself and keep ironmanOnly set.
    toggle->setChecked(false);
    EXPECT_TRUE(view.filters().ironmanOnly);
    EXPECT_TRUE(toggle->isChecked());

    // A main account keeps the filter until the player clears it.
    model.ironman = false;
    // Clearing the flag on the model is followed by refresh() so that the page reads the profile
    // again. The refresh frees the toggle but leaves its value alone, and the click after it is
    // what clears the filter.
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
    // viewMethod makes low-intensity methods, so asking for high leaves nothing to show.
    filters.intensity = MoneyMethodIntensity::high;
    view.setFilters(filters);
    EXPECT_EQ(view.findChild<OrvaneDropdown*>(QStringLiteral("money-filter-intensity"))->selection(),
              QStringLiteral("High"));
    // The eligible count covers the methods shown, not the whole list: "a" has no requirements and
    // would be eligible, yet the count is 0 once the filter drops it.
    EXPECT_EQ(viewLabel(view, "money-counts"), QStringLiteral("0 eligible \u00b7 0 shown"));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("money-empty"))->isVisibleTo(&view));
    EXPECT_TRUE(viewHasText(view, QStringLiteral("No methods match")));
    EXPECT_EQ(view.methodGrid()->methods()->rowCount(), 0);
    EXPECT_FALSE(view.methodGrid()->isVisibleTo(&view));
}

TEST(MoneyMakingView, ColumnsFollowTheWidthAndEveryCardIsPaintedNotMade) {
    std::vector<GameMoneyMethod> methods;
    for (int i = 0; i < 60; ++i) {
        // The temporary string behind c_str() lives until the end of this statement, which is long
        // enough for viewMethod to read it.
        methods.push_back(viewMethod(("m" + std::to_string(i)).c_str(), 0));
    }
    PreviewMoneyMakingToolModel model(methods, kMoneyViewNow);
    MoneyMakingView view(model);
    view.resize(1000, 700);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.columnCount(), 3);
    EXPECT_EQ(view.methodGrid()->columns(), 3);
    EXPECT_EQ(view.methodGrid()->methods()->rowCount(), 60);
    // If cards were widgets, rebuilding the list would change this count or need 60 of them.
    // Setting the category and then clearing it makes the page apply its filters twice, and the
    // total must not move.
    const auto widgetsBefore = view.findChildren<QWidget*>().size();
    auto filters = view.filters();
    filters.category = "combat";
    view.setFilters(filters);
    filters.category.reset();
    view.setFilters(filters);
    EXPECT_EQ(view.findChildren<QWidget*>().size(), widgetsBefore);
    view.resize(600, 700);
    // Layout work after a resize can be queued, so the event loop runs before the column count is
    // read. The widths 1000, 600 and 500 give 3, 2 and 1 columns.
    QApplication::processEvents();
    EXPECT_EQ(view.columnCount(), 2);
    view.resize(500, 700);
    QApplication::processEvents();
    EXPECT_EQ(view.columnCount(), 1);
    EXPECT_EQ(view.methodGrid()->columns(), 1);
}

// Which of a page's widgets a step painted, and whether wholly.
class MoneyPaintRecorder final : public QObject {
public:
    explicit MoneyPaintRecorder(std::vector<QWidget*> watched) : watched_(std::move(watched)) {
        for (QWidget* widget : watched_) {
            widget->installEventFilter(this);
        }
    }
    void clear() { painted_.clear(); }
    int paints(const QWidget* widget) const { return static_cast<int>(painted_.count(widget)); }
    // True when a single paint event covered the widget's full rectangle, that is, when nothing of
    // the rectangle is left after subtracting the region. Partial paints are not added up: two
    // events that each cover half of a widget do not count as whole.
    bool paintedWhole(const QWidget* widget) const {
        const auto [from, to] = painted_.equal_range(widget);
        return std::any_of(from, to, [widget](const auto& entry) { return (QRegion(widget->rect()) - entry.second).isEmpty(); });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast to QWidget holds because the constructor installs this filter on widgets
            // alone.
            painted_.emplace(static_cast<QWidget*>(object), static_cast<QPaintEvent*>(event)->region());
        }
        // Returning false passes the event on, so the widget still paints itself and recording
        // does not alter what is tested.
        return false;
    }

private:
    std::vector<QWidget*> watched_;
    std::multimap<const QWidget*, QRegion> painted_;
};

// A filter pick paints the cards again, not the page around them: the
// title and the filters stay as they were painted, whether the list grows,
// shrinks, or no longer needs the scroll bar; the cards shown are the ones
// the filters keep, in their order.
TEST(MoneyMakingView, AFilterPickRepaintsTheCardsNotThePageAroundThem) {
    std::vector<GameMoneyMethod> methods;
    for (int i = 0; i < 40; ++i) {
        auto method = viewMethod(("m" + std::to_string(i)).c_str(), 0);
        // Indexes 0, 10, 20 and 30 become high, which gives 4 high and 36 low methods out of 40.
        method.intensity = i % 10 == 0 ? MoneyMethodIntensity::high : MoneyMethodIntensity::low;
        // Each method gets a different top rate, from 1,200,000 to 1,239,000, so the order check
        // below can demand a strict fall with no ties.
        method.gpHrHigh = 1'200'000 + i * 1'000;
        methods.push_back(method);
    }
    PreviewMoneyMakingToolModel model(methods, kMoneyViewNow);
    MoneyMakingView view(model);
    // As wide as the page's column and its margins, with or without the scroll bar.
    view.resize(1280, 700);
    view.show();
    // Paint events need an exposed window. The short wait after it lets the first paints finish,
    // so that they are not counted against the first pick.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(20);
    auto* intensity = view.findChild<OrvaneDropdown*>(QStringLiteral("money-filter-intensity"));
    QWidget* title = nullptr;
    for (auto* label : view.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Money-making")) {
            title = label;
        }
    }
    ASSERT_NE(title, nullptr);
    auto* filters = view.findChild<QWidget*>(QStringLiteral("money-filters"));
    // A scroll area draws its contents on its viewport, so card paints arrive there and not at the
    // grid widget itself.
    auto* cards = view.methodGrid()->viewport();
    MoneyPaintRecorder recorder({title, filters, cards});

    struct Pick {
        int index;
        const char* label;
        std::size_t shown;
    };
    // High keeps 4 (no scroll bar), Low 36, All 40.
    for (const Pick pick : {Pick{3, "High", 4}, Pick{0, "All", 40}, Pick{2, "Low", 36}, Pick{3, "High", 4}}) {
        SCOPED_TRACE(pick.label);
        recorder.clear();
        // The index is set first because the signal below passes selection(), which must already
        // hold the new choice when the page hears of it.
        intensity->setSelectedIndex(pick.index);
        Q_EMIT intensity->selectionChanged(pick.index, intensity->selection());
        EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.paints(cards) >= 1; }, 2000));
        // Gives late paints of the title or the filters time to arrive, since the zero check below
        // would otherwise pass too early.
        QTest::qWait(20);
        // These stop the test on a wrong size, because the loop below indexes shownMethods() up to
        // pick.shown.
        ASSERT_EQ(view.shownMethods().size(), pick.shown);
        ASSERT_EQ(view.methodGrid()->methods()->rowCount(), static_cast<int>(pick.shown));
        for (std::size_t row = 1; row < pick.shown; ++row) {
            EXPECT_GT(view.shownMethods()[row - 1].method.gpHrHigh, view.shownMethods()[row].method.gpHrHigh);
        }
        EXPECT_EQ(recorder.paints(title), 0);
        // The filter row may repaint in part, as the dropdown shows its new choice, but never as a
        // whole. The title has no such reason and must not paint at all.
        EXPECT_FALSE(recorder.paintedWhole(filters));
    }
}

TEST(MoneyMakingView, TappingACardOpensItsSheet) {
    PreviewMoneyMakingToolModel model({viewMethod("a", 0)}, kMoneyViewNow);
    MoneyMakingView view(model);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.shownMethods().size(), 1u);
    // Emits the grid's signal directly, which tests the link from grid to sheet without depending
    // on where the card is painted.
    Q_EMIT view.methodGrid()->methodChosen(0);
    ASSERT_NE(view.detailSheet(), nullptr);
    EXPECT_EQ(view.detailSheet()->ranked().method.slug, "a");
    view.detailSheet()->close();
}

// The cards are painted in one list: each card has its own rectangle in
// reading order, rows never overlap, the list is as tall as its last row,
// and a card opens by click, Return or Space, its Wiki button asking for its
// page instead.
TEST(MoneyMakingView, PaintedCardsSitInRowsAndAnswerPointerAndKeys) {
    std::vector<GameMoneyMethod> methods;
    for (int i = 0; i < 7; ++i) {
        auto method = viewMethod(("m" + std::to_string(i)).c_str(), 0);
        // With three columns, index 4 is the middle card of the second row, so m3 and m5 beside it
        // serve as the normal heights to compare with.
        if (i == 4) {
            method.name = "Method m4, whose name is long enough to wrap over more than one line of its card";
        }
        methods.push_back(method);
    }
    PreviewMoneyMakingToolModel model(methods, kMoneyViewNow);
    model.skillLevels = std::map<std::string, std::int64_t>{{"Attack", 60}};
    MoneyMakingView view(model);
    view.resize(1000, 2000);
    view.show();
    QApplication::processEvents();
    auto* grid = view.methodGrid();
    ASSERT_EQ(grid->columns(), 3);
    ASSERT_EQ(grid->methods()->rowCount(), 7);

    std::vector<QRect> cells;
    for (int row = 0; row < 7; ++row) {
        cells.push_back(grid->visualRect(grid->methods()->index(row)));
        // Ties each grid row to the same position in shownMethods(), which the later checks rely
        // on when they look up a method by row.
        EXPECT_EQ(grid->methods()->index(row).data(Qt::AccessibleTextRole).toString(),
                  QString::fromStdString(view.shownMethods()[static_cast<std::size_t>(row)].method.name));
    }
    for (int row = 0; row < 7; ++row) {
        const int column = row % 3;
        // row - column is the first card of the same row: for card 5 the column is 2, so its top
        // is compared with that of card 3.
        EXPECT_EQ(cells[row].top(), cells[row - column].top()) << row;
        if (column > 0) {
            EXPECT_GT(cells[row].left(), cells[row - 1].right()) << row;
        } else if (row > 0) {
            // A row starts below the tallest card of the one above.
            int above = 0;
            // For card 6 this looks at cards 3 to 5. QRect's bottom() is the last pixel line
            // inside the rectangle, so a strictly greater top means that no line is shared.
            for (int r = row - 3; r < row; ++r) {
                above = std::max(above, cells[r].bottom());
            }
            EXPECT_GT(cells[row].top(), above) << row;
        }
        EXPECT_LE(cells[row].right(), grid->viewport()->width()) << row;
    }
    // The wrapped name makes its card, and only its card, taller.
    EXPECT_GT(cells[4].height(), cells[3].height());
    EXPECT_EQ(cells[3].height(), cells[5].height());
    // A cell can include the gap after its card, so the grid may end up to one gap above the
    // bottom of the last cell.
    EXPECT_GE(grid->height(), cells[6].bottom() - MoneyMethodCardDelegate::gap);

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cells[1].center());
    ASSERT_NE(view.detailSheet(), nullptr);
    EXPECT_EQ(view.detailSheet()->ranked().method.slug, view.shownMethods()[1].method.slug);
    view.detailSheet()->close();
    // Runs the event loop so that the closed sheet is gone, because the Wiki check below expects
    // detailSheet() to be null.
    QTest::qWait(1);

    // The middle card's button: a cell there carries the gap after its card.
    const auto& second = view.shownMethods()[1].method;
    const QRect wiki = grid->wikiRect(1);
    EXPECT_LT(wiki.right(), cells[1].right() - MoneyMethodCardDelegate::gap);
    // The button lies inside the card, so this click could also count as a click on the card. It
    // must leave the sheet closed and only publish a page request with the method's name and
    // address.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, wiki.center());
    EXPECT_EQ(view.detailSheet(), nullptr);
    ASSERT_TRUE(model.wikiPageRequest().get().has_value());
    EXPECT_EQ(model.wikiPageRequest().get()->title, second.name);
    EXPECT_EQ(model.wikiPageRequest().get()->url, second.wikiURL);

    for (const auto key : {Qt::Key_Return, Qt::Key_Space}) {
        grid->setFocus();
        // Starts each pass from card 0, as the previous one ended on card 4. Right moves to 1, and
        // Down adds a full row of 3 to reach 4.
        grid->setCurrentIndex(grid->methods()->index(0));
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->currentIndex().row(), 4) << key;
        QTest::keyClick(grid, key);
        ASSERT_NE(view.detailSheet(), nullptr) << key;
        EXPECT_EQ(view.detailSheet()->ranked().method.slug, view.shownMethods()[4].method.slug);
        view.detailSheet()->close();
        QTest::qWait(1);
    }
}

TEST(MoneyMakingView, LeavingTheSectionAndComingBackResetsTheFilters) {
    PreviewMoneyMakingToolModel model({viewMethod("a", 0)}, kMoneyViewNow);
    UserDefaults defaults;
    // The factory builds a page for the money-making section and returns null for others. It holds
    // the model by reference, so the model is declared first and outlives the tabs.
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
    // The pointer is fetched again because leaving the section may have destroyed the earlier
    // page.
    page = qobject_cast<MoneyMakingView*>(tabs.toolScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->filters(), MoneyMethodFilters{});
    // One summary refresh for each time the section was opened, which shows that coming back loads
    // anew.
    EXPECT_EQ(model.summaryRefreshes, 2);
}

}  // namespace
}  // namespace orvane
