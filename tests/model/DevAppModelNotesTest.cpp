/*
 * Tests how the model creates, updates, pins, reorders and deletes player notes, and how it saves
 * the order of the pinned ones. The model runs over a real SQLite store wrapped in a probe, so a
 * test can count the calls, refuse an insert or hold a read. Tests seed and inspect the database
 * by calling the base class directly, past the probe, and then compare the model's lists with the
 * order saved in the settings.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>

#include "foundation/Json.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

// The real store, counting the note and setting calls; an insert can be
// refused, and one notes read can be held until the test lets it go.
class NoteStoreProbe final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::fetchNotes;
    using SQLitePlayerDatabase::SQLitePlayerDatabase;

    // Counts before it refuses, so a refused insert still shows in noteCalls. The throw comes
    // ahead of the base call, which leaves the table untouched, and its message is the text the
    // caller is later expected to report.
    PlayerNote createNote(const PlayerNote& note) override {
        ++noteCalls;
        if (refuseInsert) {
            throw std::runtime_error("The note could not be stored.");
        }
        return SQLitePlayerDatabase::createNote(note);
    }
    PlayerNote updateNote(const PlayerNote& note) override {
        ++noteCalls;
        return SQLitePlayerDatabase::updateNote(note);
    }
    void deleteNote(const std::string& id) override {
        ++noteCalls;
        SQLitePlayerDatabase::deleteNote(id);
    }
    // When armed, the read disarms itself, raises held_ and blocks its thread until release()
    // lowers it. Waiting gives up the mutex, so isHolding() can look in meanwhile. The thread that
    // polls and releases must therefore be a different one.
    std::vector<PlayerNote> fetchNotes(const std::string& profileID) override {
        ++noteCalls;
        std::unique_lock lock(mutex_);
        if (holdNextRead) {
            holdNextRead = false;
            held_ = true;
            heldChanged_.notify_all();
            heldChanged_.wait(lock, [this] { return !held_; });
        }
        // Unlocked before the real read, so the probe's mutex is not held during database work.
        // The rows are fetched after the release, not before the wait.
        lock.unlock();
        return SQLitePlayerDatabase::fetchNotes(profileID);
    }
    // Counted with the note calls because the pinned order is saved as a setting; a stray save of
    // the order would otherwise go unseen.
    void setSettingValue(const std::string& value, const std::string& key) override {
        ++noteCalls;
        SQLitePlayerDatabase::setSettingValue(value, key);
    }

    bool isHolding() {
        std::lock_guard lock(mutex_);
        return held_;
    }
    // Lowers the flag under the mutex, so the waiting read cannot miss the change between its
    // check and its sleep. It does not disarm holdNextRead.
    void release() {
        std::lock_guard lock(mutex_);
        held_ = false;
        heldChanged_.notify_all();
    }

    // Atomic because tests read the count and set the refusal without taking the mutex.
    std::atomic<int> noteCalls{0};
    std::atomic<bool> refuseInsert{false};
    bool holdNextRead = false;  // set before the operation starts

private:
    std::mutex mutex_;
    std::condition_variable heldChanged_;
    bool held_ = false;
};

// Both times get the same value, so a note's place in a newest-first list follows from the one
// argument.
PlayerNote storedTestNote(std::string id, std::string profileID, bool pinned, Instant updatedAt) {
    PlayerNote note;
    note.id = std::move(id);
    note.profileID = std::move(profileID);
    note.bodyMarkdown = "Body of " + note.id;
    note.isPinnedToday = pinned;
    note.createdAt = updatedAt;
    note.updatedAt = updatedAt;
    return note;
}

std::vector<std::string> noteIDsInOrder(const std::vector<PlayerNote>& notes) {
    std::vector<std::string> ids;
    for (const auto& note : notes) {
        ids.push_back(note.id);
    }
    return ids;
}

class DevAppModelNotes : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before makeModel, so that the model opens the probe. The fixture shares ownership
        // and works on the same database as the model.
        harness.playerStoreOpener = [this](Instant now) {
            store = std::make_shared<NoteStoreProbe>(harness.dataFolder() / "player.db",
                                                     harness.dataFolder() / "Backups", now);
            return store;
        };
        model = harness.makeModel();
        ASSERT_NE(model->playerDatabase(), nullptr);
    }

    // Relies on a new profile becoming the active one, and returns its id.
    std::string createProfile(const std::string& name) {
        harness.run(model->createProfile(name, name, AccountType::main));
        return *model->activeProfileID();
    }

    // Stores notes a, b, c, … for the profile, the later ones newer.
    void storeNotes(const std::string& profileID, const std::vector<std::pair<std::string, bool>>& notes) {
        // Starts an hour before the harness clock and steps by a minute: three notes land at -60,
        // -59 and -58 minutes, so a change stamped by the clock is newer than all of them.
        auto time = DevAppModelHarness::startTime() - 1h;
        for (const auto& [id, pinned] : notes) {
            // The qualified call skips the probe's override, so seeding is neither counted nor
            // refused. The model learns of the rows only through the reload below.
            store->SQLitePlayerDatabase::createNote(storedTestNote(id, profileID, pinned, time));
            time += 1min;
        }
        harness.run(model->reloadCompanionData(profileID));
    }

    // Empty when no order was ever saved for the profile, which is how tests show that no save
    // took place.
    std::optional<std::string> savedOrder(const std::string& profileID) {
        return store->settingValue(AppSettingsKey::pinnedNotesOrder(profileID));
    }

    DevAppModelHarness harness;
    std::shared_ptr<NoteStoreProbe> store;
    std::unique_ptr<DevAppModel> model;
};

// The destination counts positions before the rows are taken out. Moving row 0 to 3 turns A, B, C
// into B, C, A, while moving row 1 to 1 or to 2 leaves the order alone.
TEST_F(DevAppModelNotes, ReorderMovesRowsAsADraggedBlockAndAlwaysSaves) {
    struct Case {
        std::set<std::size_t> offsets;
        std::size_t destination;
        std::vector<std::string> expected;
    };
    const auto profile = createProfile("Main");
    storeNotes(profile, {{"C", true}, {"B", true}, {"A", true}});
    for (const auto& [offsets, destination, expected] : std::vector<Case>{
             {{0}, 3, {"B", "C", "A"}},
             {{2}, 0, {"C", "A", "B"}},
             {{1}, 1, {"A", "B", "C"}},
             {{1}, 2, {"A", "B", "C"}},
         }) {
        model->pinnedNotesOrder.set({"A", "B", "C"});
        // Plants a different saved value, so that even a move that changes nothing must overwrite
        // it to pass.
        store->SQLitePlayerDatabase::setSettingValue("[]", AppSettingsKey::pinnedNotesOrder(profile));
        harness.run(model->reorderPinnedNotes(offsets, destination));
        EXPECT_EQ(model->pinnedNotesOrder(), expected);
        EXPECT_EQ(savedOrder(profile), Json(expected).dump());
    }
}

TEST_F(DevAppModelNotes, PinningAndUnpinningKeepTheTodayOrder) {
    const auto profile = createProfile("Main");
    storeNotes(profile, {{"A", true}, {"B", true}, {"C", false}, {"D", true}});

    model->pinnedNotesOrder.set({"A", "B"});
    harness.clock->advance(1s);
    harness.run(model->setNotePinnedToday("C", true));
    // C and D are both pinned but absent from the order. They follow the known ids, C ahead of D,
    // as in the newest-first list where C has just been stamped.
    EXPECT_EQ(model->pinnedNotesOrder(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(savedOrder(profile), R"(["A","B","C","D"])");
    // Stamped as the newest change, so it leads the list.
    EXPECT_EQ(model->notes().front().id, "C");
    EXPECT_EQ(model->notes().front().updatedAt, harness.clock->now());

    // Unpinning removes only that id, even beside one of a deleted note.
    model->pinnedNotesOrder.set({"A", "B", "X"});
    harness.clock->advance(1s);
    harness.run(model->setNotePinnedToday("B", false));
    EXPECT_EQ(model->pinnedNotesOrder(), (std::vector<std::string>{"A", "X"}));
    EXPECT_EQ(savedOrder(profile), R"(["A","X"])");
    EXPECT_EQ(model->notes().front().id, "B");
    EXPECT_FALSE(model->notes().front().isPinnedToday);

    // An id missing from the order leaves it as it was, saved again.
    store->SQLitePlayerDatabase::setSettingValue("[]", AppSettingsKey::pinnedNotesOrder(profile));
    harness.clock->advance(1s);
    harness.run(model->setNotePinnedToday("D", false));
    EXPECT_EQ(model->pinnedNotesOrder(), (std::vector<std::string>{"A", "X"}));
    EXPECT_EQ(savedOrder(profile), R"(["A","X"])");

    // Deleting a pinned note leaves its id in the order.
    harness.run(model->deleteNote("A"));
    // Newest first by the stamps given above: D at +3 s, B at +2 s, C at +1 s. Without the clock
    // steps these changes would share one time.
    EXPECT_EQ(noteIDsInOrder(model->notes()), (std::vector<std::string>{"D", "B", "C"}));
    EXPECT_EQ(model->pinnedNotesOrder(), (std::vector<std::string>{"A", "X"}));
}

TEST_F(DevAppModelNotes, WithoutAProfileOrStoreNothingIsCalledOrChanged) {
    const auto note = storedTestNote("n1", "p1", false, DevAppModelHarness::startTime());

    // One round has a store but no profile, the other uses the test host mode. Each builds its own
    // harness, and the null checks on probe allow for a round in which the opener never ran.
    for (const bool withStore : {true, false}) {
        DevAppModelHarness rig;
        std::shared_ptr<NoteStoreProbe> probe;
        rig.playerStoreOpener = [&](Instant now) {
            probe = std::make_shared<NoteStoreProbe>(rig.dataFolder() / "player.db", rig.dataFolder() / "Backups", now);
            return probe;
        };
        auto target = rig.makeModel(withStore ? DevAppModelMode::normal : DevAppModelMode::testHost);
        target->notes.set({note});
        target->pinnedNotesOrder.set({"n1", "gone"});
        target->companionIssue.set(std::string("earlier problem"));
        // Taken after the model is built, so calls made during its construction do not count
        // against the operations below.
        const int callsBefore = probe ? probe->noteCalls.load() : 0;

        bool done = false;
        startDetached([](DevAppModel& m, PlayerNote n, bool& flag) -> Task<void> {
            auto update = m.updateNote(n);
            co_await update;
            auto create = m.createNote(n);
            co_await create;
            flag = true;
        }(*target, note, done));
        rig.drainUntil([&] { return done; });
        rig.run(target->deleteNote("n1"));
        rig.run(target->setNotePinnedToday("n1", true));
        rig.run(target->reorderPinnedNotes({0}, 1));

        EXPECT_EQ(probe ? probe->noteCalls.load() : 0, callsBefore) << withStore;
        EXPECT_EQ(target->notes(), std::vector<PlayerNote>{note});
        EXPECT_EQ(target->pinnedNotesOrder(), (std::vector<std::string>{"n1", "gone"}));
        EXPECT_EQ(target->companionIssue(), std::optional<std::string>("earlier problem"));
    }
}

TEST_F(DevAppModelNotes, UnknownIdChangesNothingAndKeepsTheIssue) {
    const auto profile = createProfile("Main");
    storeNotes(profile, {{"A", false}});
    model->companionIssue.set(std::string("earlier problem"));
    const auto calls = store->noteCalls.load();
    harness.run(model->setNotePinnedToday("nope", true));
    // An equal count means that the unknown id led to no note write, no reload and no save of the
    // order.
    EXPECT_EQ(store->noteCalls.load(), calls);
    EXPECT_EQ(model->companionIssue(), std::optional<std::string>("earlier problem"));
    EXPECT_FALSE(savedOrder(profile).has_value());
}

TEST_F(DevAppModelNotes, UpdateStoresTheGivenTimeAndCreateReportsARefusedInsert) {
    const auto profile = createProfile("Main");
    storeNotes(profile, {{"A", false}});
    auto edited = model->notes().front();
    edited.bodyMarkdown = "Edited";
    // Three days before the start time, so a model that stamped updates itself, as pinning does,
    // would fail the comparison.
    edited.updatedAt = DevAppModelHarness::startTime() - 72h;
    // Starts with a value, so that an empty result proves the update's outcome was assigned.
    std::optional<std::string> failure = std::string("unset");
    bool done = false;
    startDetached([](DevAppModel& m, PlayerNote n, std::optional<std::string>& out, bool& flag) -> Task<void> {
        auto update = m.updateNote(n);
        out = co_await update;
        flag = true;
    }(*model, edited, failure, done));
    harness.drainUntil([&] { return done; });
    EXPECT_FALSE(failure.has_value());
    EXPECT_EQ(store->SQLitePlayerDatabase::fetchNotes(profile).front(), edited);
    EXPECT_EQ(model->notes().front(), edited);

    store->refuseInsert = true;
    // Must be lowered again, or the next drain would end before the create has run.
    done = false;
    startDetached([](DevAppModel& m, PlayerNote n, std::optional<std::string>& out, bool& flag) -> Task<void> {
        auto create = m.createNote(n);
        out = co_await create;
        flag = true;
    }(*model, storedTestNote("B", profile, false, harness.clock->now()), failure, done));
    harness.drainUntil([&] { return done; });
    EXPECT_EQ(failure, std::optional<std::string>("The note could not be stored."));
    EXPECT_EQ(model->companionIssue(), failure);
    EXPECT_EQ(model->notes().size(), 1u);
}

TEST_F(DevAppModelNotes, AProfileSwitchDuringAPinSavesTheOrderUnderTheFirstProfile) {
    // The profile created last is active, so First is the one the pin starts under.
    const auto second = createProfile("Second");
    const auto first = createProfile("First");
    storeNotes(first, {{"A", true}, {"B", false}});
    model->pinnedNotesOrder.set({"A"});

    bool done = false;
    store->holdNextRead = true;
    startDetached([](DevAppModel& m, bool& flag) -> Task<void> {
        auto pin = m.setNotePinnedToday("B", true);
        co_await pin;
        flag = true;
    }(*model, done));
    // The pin is written; its reload of the notes waits while the player switches.
    harness.drainUntil([&] { return store->isHolding(); });
    // Any notes read made by this switch passes straight through, since the held read has already
    // cleared the flag.
    harness.run(model->switchProfile(second));
    ASSERT_EQ(model->activeProfileID(), second);
    store->release();
    harness.drainUntil([&] { return done; });

    // The order belongs to the profile the pin began with, although another is active by the time
    // the pin finishes.
    EXPECT_EQ(savedOrder(first), R"(["A","B"])");
    EXPECT_FALSE(savedOrder(second).has_value());
    // The second profile's screen never shows the first one's notes or order.
    EXPECT_TRUE(model->notes().empty());
    EXPECT_TRUE(model->pinnedNotesOrder().empty());
}

}  // namespace
}  // namespace orvane
