/*
 * Checks that values cached by row number stay with their rows while a Qt list model changes under
 * them. The first test fills the cache with put, changes the model directly and compares what find
 * returns with the model's own text, so the cache learns of the change only by following the
 * model. The second test switches the cache to another model and then changes the first.
 */
#include "ui/RowFollowingCache.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringListModel>

#include <functional>

namespace orvane {
namespace {

struct Change {
    const char* name;
    std::function<void(QStringListModel&)> apply;
    // Six values are put before the change: removeRows(1, 2) takes two of them and leaves 4, a
    // rewrite takes one and leaves 5, and a move, a sort or a new list drops all six.
    int kept;  // values still held after it
};

// Every value still held must be the text of the row it is now kept for:
// a value left at a row another text moved into would paint the wrong row.
TEST(RowFollowingCache, KeepsEachValueWithItsRowAndForgetsOnlyWhatChanged) {
    const Change changes[] = {
        {"two rows inserted at the top",
         [](QStringListModel& m) {
             m.insertRows(0, 2);
             m.setData(m.index(0), QStringLiteral("new a"));
             m.setData(m.index(1), QStringLiteral("new b"));
         },
         6},
        {"a row inserted in the middle", [](QStringListModel& m) { m.insertRows(3, 1); }, 6},
        {"two rows removed", [](QStringListModel& m) { m.removeRows(1, 2); }, 4},
        {"the last row removed", [](QStringListModel& m) { m.removeRows(5, 1); }, 5},
        {"a row rewritten", [](QStringListModel& m) { m.setData(m.index(4), QStringLiteral("other")); }, 5},
        {"a row moved", [](QStringListModel& m) { m.moveRows({}, 0, 1, {}, 4); }, 0},
        {"the list sorted", [](QStringListModel& m) { m.sort(0, Qt::DescendingOrder); }, 0},
        {"the list replaced", [](QStringListModel& m) { m.setStringList({QStringLiteral("x")}); }, 0},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        QStringListModel model({"r0", "r1", "r2", "r3", "r4", "r5"});
        QObject context;
        RowFollowingCache<QString> cache;
        EXPECT_TRUE(cache.follow(&model, &context));
        // Following the same model twice reports false, so a caller can tell a fresh start from a
        // repeat.
        EXPECT_FALSE(cache.follow(&model, &context));
        for (int row = 0; row < model.rowCount(); ++row) {
            cache.put(row, model.index(row).data().toString());
        }

        change.apply(model);

        EXPECT_EQ(cache.size(), static_cast<std::size_t>(change.kept));
        for (int row = 0; row < model.rowCount(); ++row) {
            // A row without a value is fine here, as inserted and rewritten rows have none; the
            // size check above catches values lost needlessly.
            if (const QString* kept = cache.find(row)) {
                EXPECT_EQ(*kept, model.index(row).data().toString()) << "row " << row;
            }
        }
        // Nothing may linger past the end: once row 5 is removed, find(5) must be null.
        EXPECT_EQ(cache.find(model.rowCount()), nullptr);
    }
}

TEST(RowFollowingCache, AnotherModelStartsAfreshAndTheFirstNoLongerReaches) {
    QStringListModel first({"a", "b"});
    QStringListModel second({"c"});
    QObject context;
    RowFollowingCache<QString> cache;
    cache.follow(&first, &context);
    cache.put(0, QStringLiteral("a"));
    EXPECT_TRUE(cache.follow(&second, &context));
    EXPECT_EQ(cache.size(), 0u);
    cache.put(0, QStringLiteral("c"));
    first.insertRows(0, 1);  // would move "c" to row 1 if still followed
    EXPECT_NE(cache.find(0), nullptr);
    EXPECT_EQ(cache.find(1), nullptr);
}

}  // namespace
}  // namespace orvane
