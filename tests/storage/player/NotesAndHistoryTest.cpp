/*
 * Covers three kinds of player records kept by the store: wiki page views, notes and audit
 * reports. Each test writes through the store's methods and reads back through them, and turns to
 * raw SQL to look at the stored text or to plant a value that the read has to reject. Two profiles
 * exist throughout, so that a test can show that a record of one is neither listed nor changed
 * through the other.
 */
#include "foundation/JsonDecodingError.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

class NotesAndHistoryTest : public testing::PlayerStoreTest {
protected:
    NotesAndHistoryTest() {
        addProfile("p1");
        addProfile("p2");
    }
};

TEST_F(NotesAndHistoryTest, WikiViewsKeepTheirRowAndPin) {
    const auto first = store->recordWikiPageView(
        "p1", "Abyssal whip", "https://oldschool.runescape.wiki/w/Abyssal_whip", at("2025-01-02T00:00:00Z"));
    store->setWikiPagePinned(first.id, true);
    // The second view has a new title and an earlier time. The row keeps its id and pin but takes
    // both new values, so the time may move backwards.
    const auto again = store->recordWikiPageView(
        "p1", "Abyssal whip (item)", "https://oldschool.runescape.wiki/w/Abyssal_whip", at("2025-01-01T00:00:00Z"));
    EXPECT_EQ(again,
              (WikiHistoryEntry{first.id, "p1", "Abyssal whip (item)",
                                "https://oldschool.runescape.wiki/w/Abyssal_whip", at("2025-01-01T00:00:00Z"), true}));

    // The trailing slash makes this a different page, so p1 now has two rows. The view by p2 goes
    // into that profile's own history.
    store->recordWikiPageView("p1", "Whip", "https://oldschool.runescape.wiki/w/Abyssal_whip/",
                              at("2025-01-03T00:00:00Z"));
    store->recordWikiPageView("p2", "Whip", "https://oldschool.runescape.wiki/w/Abyssal_whip",
                              at("2025-01-03T00:00:00Z"));
    EXPECT_EQ(store->fetchWikiHistory("p1").size(), 2u);
    // An unknown id is ignored without an exception.
    store->setWikiPagePinned("unknown", true);

    run("UPDATE wiki_history SET page_url = 'not a url' WHERE profile_id = 'p2'");
    try {
        store->fetchWikiHistory("p2");
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("wiki page URL", "not a url"));
    }
}

TEST_F(NotesAndHistoryTest, NotesStayWithTheirProfile) {
    PlayerNote note{"n",
                    "p1",
                    "boss",
                    "zulrah",
                    "Rotation",
                    "Start *green*",
                    true,
                    at("2025-01-01T00:00:00Z"),
                    at("2025-01-01T00:00:00Z")};
    store->createNote(note);
    store->createNote({"free", "p1", std::nullopt, std::nullopt, std::nullopt, "x", false, at("2025-01-01T00:00:00Z"),
                       at("2025-01-01T00:00:00Z")});

    // Same note id, other profile. The update matches no row and still returns its argument, so
    // the return value does not tell whether anything was written.
    PlayerNote foreign = note;
    foreign.profileID = "p2";
    foreign.bodyMarkdown = "changed";
    EXPECT_EQ(store->updateNote(foreign), foreign);
    EXPECT_EQ(store->fetchNotes("p1", "boss", "zulrah"), std::vector<PlayerNote>{note});

    note.bodyMarkdown = "Start *magma*";
    // The later update time moves the note ahead of "free", which is why it is found at index 0
    // below.
    note.updatedAt = at("2025-01-05T00:00:00Z");
    store->updateNote(note);
    EXPECT_EQ(store->fetchNotes("p1")[0], note);
    store->deleteNote("n");
    // Deleting a note that is already gone does nothing; "free" is the one note left.
    store->deleteNote("n");
    EXPECT_EQ(store->fetchNotes("p1").size(), 1u);
}

TEST_F(NotesAndHistoryTest, AuditReportsRoundTripNewestFirst) {
    AccountAuditReport report;
    report.quickWins.eligibleQuests = {{"Dragon Slayer I", "Because you meet every requirement."}};
    report.snapshotSummary.totalLevel = 1500;
    report.setupNudges = {{AccountAuditNudgeKind::questBulkEntry, "Mark quests", "Because none are tracked."}};
    // Both reports have the same time and "b" is saved first. The id breaks the tie, so "a" counts
    // as the latest and "b" is at index 1.
    store->saveAuditReport({"b", "p1", at("2025-01-01T00:00:00Z"), report});
    store->saveAuditReport({"a", "p1", at("2025-01-01T00:00:00Z"), AccountAuditReport{}});
    EXPECT_EQ(store->fetchLatestAuditReport("p1")->id, "a");
    EXPECT_EQ(store->fetchAuditReports("p1")[1].report, report);
    EXPECT_EQ(store->fetchLatestAuditReport("p2"), std::nullopt);
    // Shows the stored form of an empty report: empty lists are written out, values that were not
    // set, such as the total level, are left out, and the keys are in alphabetical order.
    EXPECT_EQ(
        query("SELECT report_json FROM audit_report WHERE id = 'a'"),
        std::vector<std::string>{R"({"quickWins":{"eligibleDiaryTasks":[],"eligibleQuests":[],"unlockThresholds":[]},)"
                                 R"("setupNudges":[],"snapshotSummary":{"notableKillCounts":[],"topSkills":[]}})"});

    // Turns the nudge kind of report "b" into a name that cannot be decoded. The list read then
    // throws as a whole, although "a" is still readable.
    run(R"(UPDATE audit_report SET report_json = replace(report_json, 'questBulkEntry', 'quests') WHERE id = 'b')");
    EXPECT_THROW(store->fetchAuditReports("p1"), JsonDecodingError);
}

}  // namespace
}  // namespace orvane
