/*
 * Checks what the timeline's list model announces when its rows are replaced by a new list. Each
 * case loads the before list, connects counters to the insert, remove and change signals, applies
 * the after list, then compares the final titles and the number of rows each signal covered. Rows
 * are written as short names, which rowsOf turns into rows and titlesOf reads back.
 */
#include "screens/sessions/SessionTimelineListModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using Row = SessionTimelineListModel::Row;

// "e5" is the entry e5 titled "e5"; "e5*" the same entry rewritten.
std::vector<Row> rowsOf(const std::vector<std::string>& names) {
    std::vector<Row> rows;
    for (const auto& name : names) {
        // The star is dropped from the ID but kept in the title: "e2*" has ID "e2" and title
        // "e2*", so it matches the old entry and differs in content.
        const bool rewritten = name.ends_with('*');
        Row row;
        row.entryID = rewritten ? name.substr(0, name.size() - 1) : name;
        row.content.title = name;
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> titlesOf(const SessionTimelineListModel& model) {
    std::vector<std::string> titles;
    for (int i = 0; i < model.rowCount(); ++i) {
        titles.push_back(model.row(i).content.title);
    }
    return titles;
}

// What the view hears decides what it and the delegate keep: a row announced
// changed loses its measured height and texts, so only the rows that really
// changed may be announced, even as old events leave at the bottom.
TEST(SessionTimelineListModel, AnnouncesOnlyTheRowsThatCameLeftOrChanged) {
    // The three numbers count rows, not signals, so a case holds however the model groups its
    // announcements.
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
        int inserted;
        int removed;
        int changed;
    };
    // Before plus inserted minus removed must equal the after size. With older loot, e5 comes in
    // while e2 and e0 leave: 5 + 1 - 2 = 4. Each case expects at least one row, so a plain model
    // reset, which none of the counters hear, would fail.
    const Case cases[] = {
        {"a new event on top", {"e3", "e2", "e1"}, {"e4", "e3", "e2", "e1"}, 1, 0, 0},
        {"two new on top, the oldest leaves", {"e3", "e2", "e1"}, {"e5", "e4", "e3", "e2"}, 2, 1, 0},
        {"new on top and one rewritten below", {"e3", "e2", "e1"}, {"e4", "e3", "e2*", "e1"}, 1, 0, 1},
        {"two rewritten apart", {"e4", "e3", "e2", "e1"}, {"e4*", "e3", "e2", "e1*"}, 0, 0, 2},
        {"one gone from the middle", {"e3", "e2", "e1"}, {"e3", "e1"}, 0, 1, 0},
        {"an old event leaves from among older loot", {"e4", "l3", "e2", "l1", "e0"}, {"e5", "e4", "l3", "l1"}, 1, 2, 0},
        {"new rows among the kept ones", {"e4", "e2"}, {"e5", "e4", "e3", "e2"}, 2, 0, 0},
        {"all replaced", {"e3", "e2"}, {"x2", "x1", "x0"}, 3, 2, 0},
        {"two swapped: matched by place", {"e2", "e1"}, {"e1", "e2"}, 0, 0, 2},
        {"from empty", {}, {"e1"}, 1, 0, 0},
        {"to empty", {"e1"}, {}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SessionTimelineListModel model;
        // Loaded before the counters are connected, so the first fill is not counted.
        model.setRows(rowsOf(c.before));
        int inserted = 0;
        int removed = 0;
        int changed = 0;
        // First and last are both included: rows 0 to 1 count as two.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [&](const QModelIndex&, int first, int last) { removed += last - first + 1; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& from, const QModelIndex& to) { changed += to.row() - from.row() + 1; });

        model.setRows(rowsOf(c.after));

        // Matching counts alone could hide wrong or misplaced rows, so the resulting order and
        // titles are compared too.
        EXPECT_EQ(titlesOf(model), c.after);
        EXPECT_EQ(inserted, c.inserted);
        EXPECT_EQ(removed, c.removed);
        EXPECT_EQ(changed, c.changed);
    }
}

}  // namespace
}  // namespace orvane
