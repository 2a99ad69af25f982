/*
 * Checks how a capped folder of PNG files is filled, evicted and guarded against bad input. Each
 * fixture test gets a new temporary folder and a store capped at 100 bytes, so the sums can be
 * followed by hand. Files are backdated after saving, which keeps the eviction order independent
 * of how fast the test runs. Results are read from the folder itself as well as from the store's
 * own total. The default location and cap are tested without the fixture.
 */
#include "ingest/EventMediaStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ingest/EventMediaStoreError.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// The size counts the signature, so it must be at least 8: png(20) is 8 signature bytes and 12
// fillers. A smaller size would wrap around in the unsigned subtraction.
std::string png(std::size_t size) { return kSignature + std::string(size - kSignature.size(), 'p'); }

// The fixed prefix has 24 characters and the padded number 12, so 36 plus the terminating NUL fill
// the buffer exactly. Zero padding makes name order equal to number order.
std::string id(int n) {
    char text[37];
    std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", n);
    return text;
}

class EventMediaStoreTest : public ::testing::Test {
protected:
    // Saves a file of the given size and sets its age in seconds before now.
    fs::path saveAged(const EventMediaStore& store, int n, std::size_t size, int ageSeconds) {
        const auto path = store.savePNG(id(n), png(size));
        // The time is set after the save, so an eviction during that save still sees the new file
        // with its fresh time.
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
        return path;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            found.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order, so the names are sorted before they are
        // compared.
        std::sort(found.begin(), found.end());
        return found;
    }

    testing::TempDirectory temp_;
    fs::path folder_ = temp_ / "EventMedia";
    // Members are built in declaration order: the store needs folder_, and folder_ needs temp_.
    EventMediaStore store_{folder_, 100};
};

TEST_F(EventMediaStoreTest, EvictsOldestFirstAndNeverTheNewFile) {
    saveAged(store_, 1, 40, 300);
    saveAged(store_, 2, 40, 100);
    saveAged(store_, 3, 20, 200);
    // 40 + 40 + 20 is exactly the cap, and nothing has been evicted yet.
    EXPECT_EQ(store_.totalBytes(), 100);
    EXPECT_EQ(names().size(), 3u);

    // 130 bytes: removing the oldest (1) is enough.
    store_.savePNG(id(4), png(30));
    EXPECT_EQ(names(), (std::vector{id(2) + ".png", id(3) + ".png", id(4) + ".png"}));

    // A new file larger than the cap: every other file goes, the new one stays.
    store_.savePNG(id(5), png(150));
    EXPECT_EQ(names(), std::vector{id(5) + ".png"});
    EXPECT_EQ(store_.totalBytes(), 150);
}

TEST_F(EventMediaStoreTest, FilesOfEqualAgeGoInNameOrderAndHiddenFilesStay) {
    // One shared time point gives the three files the same age, which leaves the name as the
    // tie-breaker. They are saved as 3, 1, 2 so that saving order cannot pass for name order.
    const auto now = fs::file_time_type::clock::now();
    for (int n : {3, 1, 2}) {
        fs::last_write_time(store_.savePNG(id(n), png(30)), now - std::chrono::hours(1));
    }
    std::ofstream(folder_ / ".hidden") << std::string(500, 'h');
    EXPECT_EQ(store_.totalBytes(), 90);

    // 90 + 40 makes 130; dropping file 1 leaves 100, which still fits.
    store_.savePNG(id(9), png(40));
    EXPECT_EQ(names(), (std::vector<std::string>{".hidden", id(2) + ".png", id(3) + ".png", id(9) + ".png"}));
}

TEST_F(EventMediaStoreTest, SavingReplacesAndRecreatesTheFolder) {
    store_.savePNG(id(1), png(20));
    const auto path = store_.savePNG(id(1), png(30));
    EXPECT_EQ(fs::file_size(path), 30u);
    EXPECT_EQ(names(), std::vector{id(1) + ".png"});

    fs::remove_all(folder_);
    EXPECT_EQ(store_.totalBytes(), 0);
    EXPECT_NO_THROW(store_.evictIfNeeded(std::nullopt));
    store_.savePNG(id(2), png(20));
    EXPECT_EQ(names(), std::vector{id(2) + ".png"});
}

TEST_F(EventMediaStoreTest, RefusesWhatItMustNotWrite) {
    struct Case {
        std::string eventID;
        std::string data;
        EventMediaStoreError::Kind kind;
    };
    // The fourth case has the right length of 36, with a slash in place of the last digit, so a
    // length check alone would let it through.
    const Case cases[] = {
        {id(1), "", EventMediaStoreError::Kind::emptyPayload},
        {id(1), "\xff\xd8\xff\xe0 jpeg", EventMediaStoreError::Kind::notPNG},
        {"../../escape", png(20), EventMediaStoreError::Kind::invalidEventID},
        {"00000000-0000-4000-8000-00000000000/", png(20), EventMediaStoreError::Kind::invalidEventID},
        {"", png(20), EventMediaStoreError::Kind::invalidEventID},
    };
    for (const auto& c : cases) {
        try {
            store_.savePNG(c.eventID, c.data);
            ADD_FAILURE() << c.eventID;
        } catch (const EventMediaStoreError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.eventID;
        }
    }
    // Neither building the store nor a refused save creates the folder.
    EXPECT_FALSE(fs::exists(folder_));
}

TEST(EventMediaStoreDefaultTest, OpensEventMediaInTheDataFolder) {
    testing::TempDirectory data;
    const auto store = EventMediaStore::openDefault(data.path());
    EXPECT_EQ(store.directory(), data.path() / "EventMedia");
    EXPECT_EQ(store.capacityBytes(), 2'147'483'648);
    EXPECT_TRUE(fs::is_directory(store.directory()));
}

}  // namespace
}  // namespace orvane
