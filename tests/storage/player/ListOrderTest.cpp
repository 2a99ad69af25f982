/*
 * Checks the sort order of seven list reads of the player store with one table of cases. A case
 * holds a closure that writes rows in a deliberately wrong order and another that reads the list
 * back and turns its keys into strings, so one comparison serves all of them. The cases run one
 * after another against the same fixture store, with no reset in between. They stay apart because
 * each fills a different kind of row, so a new case that reuses a kind would also read the earlier
 * case's rows.
 */
#include <functional>

#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

using Strings = std::vector<std::string>;

class ListOrderTest : public testing::PlayerStoreTest {
protected:
    ListOrderTest() { addProfile(); }
};

// Every list read of the store states its order; each case fills rows out of
// order and reads the keys back.
TEST_F(ListOrderTest, ListsComeInTheirStatedOrder) {
    // Takes a C string, which is why the notes case has to pass updated.c_str().
    const auto t = [](const char* text) { return at(text); };
    // Item ids and slots are numbers and the other keys are text; each read converts to strings so
    // that one expected type fits all.
    struct Case {
        const char* name;
        std::function<void()> fill;
        std::function<Strings()> read;
        Strings expected;
    };
    const std::vector<Case> cases{
        {"timers by ready time, then id",
         [&] {
             // "c" is ready at 10:00, "b" and "a" both at 09:00. The time puts "c" last and the id
             // breaks the tie, giving a, b, c.
             store->createGrowTimer({"c", "p1", "herb", "C", t("2025-01-01T08:00:00Z"), t("2025-01-01T10:00:00Z")});
             store->createGrowTimer({"b", "p1", "herb", "B", t("2025-01-01T08:00:00Z"), t("2025-01-01T09:00:00Z")});
             store->createGrowTimer({"a", "p1", "herb", "A", t("2025-01-01T08:00:00Z"), t("2025-01-01T09:00:00Z")});
             // Its ready time of 01:00 would put this row first, so its absence from the expected
             // list shows that the active read leaves it out.
             store->createGrowTimer(
                 {"gone", "p1", "herb", "D", t("2025-01-01T08:00:00Z"), t("2025-01-01T01:00:00Z"), true, true});
         },
         [&] {
             Strings ids;
             for (const auto& timer : store->fetchActiveGrowTimers("p1"))
                 ids.push_back(timer.id);
             return ids;
         },
         {"a", "b", "c"}},
        {"bank lines by value, no value as 0, then item id",
         [&] {
             // Item 3 has no value and item 2 has the value 0. They tie, and the lower id goes
             // first: 900, 500, then 2 before 3. Sorting a missing value apart from 0 could swap
             // the last two.
             store->insertBankSnapshot(
                 {"s", "p1", "e", t("2025-01-01T00:00:00Z"), "dink", 4, 3, 1, 1400},
                 {{4, 1, 500, 500}, {3, 1, std::nullopt, std::nullopt}, {2, 1, 0, 0}, {1, 1, 900, 900}});
         },
         [&] {
             Strings ids;
             for (const auto& line : store->fetchBankSnapshotItems("s"))
                 ids.push_back(std::to_string(line.itemID));
             return ids;
         },
         {"1", "4", "2", "3"}},
        {"gear by slot",
         [&] {
             store->insertGearSnapshot({"g", "p1", "e", t("2025-01-01T00:00:00Z"), "dink", 3},
                                       {{9, 100, 1}, {0, 200, 1}, {3, 300, 1}});
         },
         [&] {
             Strings slots;
             for (const auto& item : store->fetchGearSnapshotItems("g"))
                 slots.push_back(std::to_string(item.slot));
             return slots;
         },
         {"0", "3", "9"}},
        {"inventory by item id",
         [&] {
             // The ids differ in length on purpose: compared as text they would come out as 11840,
             // 4151, 995, so the expected list holds only for a numeric sort.
             store->insertInventorySnapshot({"i", "p1", "e", t("2025-01-01T00:00:00Z"), "dink", 3},
                                            {{4151, 1}, {995, 1000}, {11840, 1}});
         },
         [&] {
             Strings ids;
             for (const auto& item : store->fetchInventorySnapshotItems("i"))
                 ids.push_back(std::to_string(item.itemID));
             return ids;
         },
         {"995", "4151", "11840"}},
        {"notes by update, newest first, then id",
         [&] {
             for (const auto& [id, updated] : std::vector<std::pair<std::string, std::string>>{
                      {"n2", "2025-01-02T00:00:00Z"}, {"n3", "2025-01-03T00:00:00Z"}, {"n1", "2025-01-02T00:00:00Z"}}) {
                 // All three notes share one creation time, so only the update time and the id can
                 // decide the order.
                 store->createNote({id, "p1", std::nullopt, std::nullopt, std::nullopt, "body", false,
                                    t("2025-01-01T00:00:00Z"), t(updated.c_str())});
             }
         },
         [&] {
             Strings ids;
             for (const auto& note : store->fetchNotes("p1"))
                 ids.push_back(note.id);
             return ids;
         },
         {"n3", "n1", "n2"}},
        {"loadouts by update, newest first, then name ignoring case, then id",
         [&] {
             const auto save = [&](const char* id, const char* name, const char* updated) {
                 store->saveDpsLoadout({id,
                                        "p1",
                                        name,
                                        DpsCombatStyle::slash,
                                        {},
                                        {},
                                        std::nullopt,
                                        std::nullopt,
                                        std::nullopt,
                                        t("2025-01-01T00:00:00Z"),
                                        t(updated)});
             };
             // A byte-wise sort puts the capital B of "Bravo" before "alpha"; with case ignored, x
             // comes last of the three loadouts from 2 January. The two named "alpha" are saved y
             // before w, so only the id can put w first.
             save("x", "Bravo", "2025-01-02T00:00:00Z");
             save("y", "alpha", "2025-01-02T00:00:00Z");
             save("w", "alpha", "2025-01-02T00:00:00Z");
             save("z", "Zed", "2025-01-03T00:00:00Z");
         },
         [&] {
             Strings ids;
             for (const auto& preset : store->fetchDpsLoadouts("p1"))
                 ids.push_back(preset.id);
             return ids;
         },
         {"z", "w", "y", "x"}},
        {"watchlist by addition, newest first, then item id",
         [&] {
             // 20 and 10 are added at the same instant and 30 a day earlier, so the id decides the
             // first two places and the older item ends the list.
             store->addWatchlistItem({"p1", 30, std::nullopt, std::nullopt, t("2025-01-01T00:00:00Z")});
             store->addWatchlistItem({"p1", 20, std::nullopt, std::nullopt, t("2025-01-02T00:00:00Z")});
             store->addWatchlistItem({"p1", 10, std::nullopt, std::nullopt, t("2025-01-02T00:00:00Z")});
         },
         [&] {
             Strings ids;
             for (const auto& item : store->fetchWatchlist("p1"))
                 ids.push_back(std::to_string(item.itemID));
             return ids;
         },
         {"10", "20", "30"}},
    };
    // A mismatch is reported with the case's name and the loop goes on, so one run shows each list
    // whose order broke.
    for (const auto& c : cases) {
        c.fill();
        EXPECT_EQ(c.read(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orvane
