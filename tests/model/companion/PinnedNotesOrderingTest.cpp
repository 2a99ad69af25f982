/*
 * Pins down how the list of pinned notes is ordered, using plain ids and small tables of cases. A
 * saved order is first reconciled with the current pins, an order of ids is applied to the notes
 * themselves, and a drag turns one order into the next. Each function is called directly with
 * values, so no store or model is involved.
 */
#include "model/companion/PinnedNotesOrdering.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Ids = std::vector<std::string>;

TEST(PinnedNotesOrdering, ReconciledKeepsSavedOrderAndAppendsNewPins) {
    struct Case {
        Ids saved;
        Ids pinned;
        Ids expected;
    };
    // In the first case b is no longer pinned and drops out, a and c keep their saved order, and
    // the new pin d goes last. New pins are added once however often they repeat, but a repeat
    // already in the saved order stays.
    for (const auto& [saved, pinned, expected] : std::vector<Case>{
             {{"a", "b", "c"}, {"c", "d", "a"}, {"a", "c", "d"}},
             {{}, {"x", "x", "y"}, {"x", "y"}},
             {{"a", "b"}, {}, {}},
             {{"a", "a", "b"}, {"a"}, {"a", "a"}},
         }) {
        EXPECT_EQ(PinnedNotesOrdering::reconciled(saved, pinned), expected);
    }
}

TEST(PinnedNotesOrdering, OrderedShowsOnlyPinnedNotesSavedOnesFirst) {
    const auto note = [](std::string id, bool pinned) {
        PlayerNote n;
        n.id = std::move(id);
        n.isPinnedToday = pinned;
        return n;
    };
    const std::vector<PlayerNote> notes = {note("p1", true), note("u2", false), note("p3", true), note("p4", true)};
    const auto ids = [](const std::vector<PlayerNote>& list) {
        Ids result;
        for (const auto& n : list) {
            result.push_back(n.id);
        }
        return result;
    };
    // u2 is not pinned and zz names no note, so both are passed over; p3 is pinned but not in the
    // saved order, so it follows.
    EXPECT_EQ(ids(PinnedNotesOrdering::ordered(notes, {"p4", "u2", "zz", "p1"})), (Ids{"p4", "p1", "p3"}));
    EXPECT_EQ(ids(PinnedNotesOrdering::ordered(notes, {})), (Ids{"p1", "p3", "p4"}));
    // A repeated id (as reconciled keeps repeats) must not show its note twice.
    EXPECT_EQ(ids(PinnedNotesOrdering::ordered(notes, {"p3", "p1", "p3", "p1"})), (Ids{"p3", "p1", "p4"}));
}

TEST(PinnedNotesOrdering, MovedPlacesDraggedRowsBeforeTheDestinationRow) {
    struct Case {
        std::set<std::size_t> offsets;
        std::size_t destination;
        Ids expected;
    };
    const Ids ids = {"A", "B", "C", "D"};
    // The destination counts rows before the dragged ones are taken out: moving A to 3 puts it
    // before D, which leaves it at index 2. So 1 to 1 and 1 to 2 both change nothing, 4 means the
    // end, and offset 9 is ignored because there is no such row.
    for (const auto& [offsets, destination, expected] : std::vector<Case>{
             {{0}, 3, {"B", "C", "A", "D"}},
             {{0}, 4, {"B", "C", "D", "A"}},
             {{3}, 0, {"D", "A", "B", "C"}},
             {{1}, 1, {"A", "B", "C", "D"}},
             {{1}, 2, {"A", "B", "C", "D"}},
             {{0, 2}, 4, {"B", "D", "A", "C"}},
             {{1, 3}, 0, {"B", "D", "A", "C"}},
             {{0, 3}, 2, {"B", "A", "D", "C"}},
             {{}, 2, {"A", "B", "C", "D"}},
             {{9}, 0, {"A", "B", "C", "D"}},
         }) {
        EXPECT_EQ(PinnedNotesOrdering::moved(ids, offsets, destination), expected);
    }
}

}  // namespace
}  // namespace orvane
