#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>

#include "features/attempts/AttemptFilters.h"
#include "screens/attempts/AttemptHistoryList.h"
#include "screens/attempts/AttemptHistoryListModel.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

CombatAttempt finishedAttempt(std::string id, std::string slug, std::int64_t wave) {
    CombatAttempt attempt;
    attempt.id = std::move(id);
    attempt.profileID = "p";
    attempt.encounterSlug = std::move(slug);
    attempt.startedAt = Instant{} + std::chrono::hours(24 * 365 * 57);
    attempt.endedAt = attempt.startedAt + std::chrono::minutes(31);
    attempt.outcome = AttemptOutcome::death;
    attempt.deepestWave = wave;
    attempt.source = "manual";
    return attempt;
}

// A narrow page (the narrowest window) puts each row's badge, wave and
// outcome under its encounter and time rather than cutting those short;
// widening the page brings every row back onto one line.
TEST(AttemptHistoryList, ANarrowListMovesEachRowsFiguresUnderItsTitleAndBackWhenWide) {
    AttemptFilters filters(EncounterCatalog{{{"inferno", "The Inferno", {9043}, 69, "", {}},
                                             {"colosseum", "Fortis Colosseum", {7216}, 12, "", {}}}});
    AttemptHistoryListModel model(filters);
    AttemptHistoryList list(model);
    model.setAttempts({finishedAttempt("a", "inferno", 12), finishedAttempt("b", "colosseum", 7),
                       finishedAttempt("c", "inferno", 40)});

    list.resize(900, list.height());
    list.show();
    QApplication::processEvents();
    EXPECT_FALSE(list.isStacked());
    EXPECT_EQ(list.height(), 3 * AttemptHistoryList::rowHeight);

    list.resize(300, list.height());
    QApplication::processEvents();
    ASSERT_TRUE(list.isStacked());
    EXPECT_GT(list.currentRowHeight(), AttemptHistoryList::rowHeight);
    EXPECT_EQ(list.height(), 3 * list.currentRowHeight());
    // The longest encounter now has the row's whole width to itself.
    const double title = QFontMetricsF(OrvaneTheme::font(TextStyle::bodyEmphasis)).horizontalAdvance("Fortis Colosseum");
    EXPECT_LT(title, list.viewport()->width() - 2 * 14.0);
    EXPECT_EQ(list.sizeHintForIndex(model.index(0)).height(), list.currentRowHeight());

    list.resize(900, list.height());
    QApplication::processEvents();
    EXPECT_FALSE(list.isStacked());
    EXPECT_EQ(list.height(), 3 * AttemptHistoryList::rowHeight);

    // An empty history has no rows to stack.
    model.setAttempts({});
    list.resize(300, list.height());
    QApplication::processEvents();
    EXPECT_FALSE(list.isStacked());
    EXPECT_EQ(list.height(), 0);
}

}  // namespace
}  // namespace orvane
