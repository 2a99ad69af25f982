/*
 * Checks how PinnedNotesOrdering fits a saved order of ids to the ids or notes present now: saved
 * ones first, the rest after them in input order.
 */
#include "model/PinnedNotesOrdering.h"

#include <gtest/gtest.h>

#include "support/RecordBuilders.h"

namespace orvane {
namespace {

using Ids = std::vector<std::string>;

Ids idsOf(const std::vector<PlayerNote>& notes) {
    Ids ids;
    for (const auto& note : notes) {
        ids.push_back(note.id);
    }
    return ids;
}

TEST(PinnedNotesOrdering, Reconciles) {
    // "b" is no longer present and drops out, "a" and "c" keep their saved order, and the new "d"
    // goes last.
    EXPECT_EQ(PinnedNotesOrdering::reconciled({"a", "b", "c"}, {"c", "d", "a"}), (Ids{"a", "c", "d"}));
    EXPECT_EQ(PinnedNotesOrdering::reconciled({}, {"x", "x", "y"}), (Ids{"x", "y"}));
    EXPECT_EQ(PinnedNotesOrdering::reconciled({"a", "b"}, {}), Ids{});
}

TEST(PinnedNotesOrdering, OrdersPinnedNotesBySavedOrderThenInput) {
    using testing::makeNote;
    const std::vector<PlayerNote> notes{makeNote("p1", std::nullopt, "", true), makeNote("u2", std::nullopt, "", false),
                                        makeNote("p3", std::nullopt, "", true), makeNote("p4", std::nullopt, "", true)};
    // "u2" is not pinned and "zz" matches no note, so both are skipped; "p3" is pinned but not in
    // the saved order, so it follows.
    EXPECT_EQ(idsOf(PinnedNotesOrdering::ordered(notes, {"p4", "u2", "zz", "p1"})), (Ids{"p4", "p1", "p3"}));
    EXPECT_EQ(idsOf(PinnedNotesOrdering::ordered(notes, {})), (Ids{"p1", "p3", "p4"}));
    // A repeated saved id shows its note once.
    EXPECT_EQ(idsOf(PinnedNotesOrdering::ordered(notes, {"p3", "p3"})), (Ids{"p3", "p1", "p4"}));
}

}  // namespace
}  // namespace orvane
