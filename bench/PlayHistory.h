#pragma once

// A player's history as months of evening play leave it, stored through the
// real ingest: sessions of one to three hours with gaps of hours between,
// mixed Dink event kinds, kill counts mostly on a few bosses.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "HistoryStoreCache.h"
#include "foundation/Json.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace orvane::bench {

inline constexpr const char* kPlayerName = "Bench Player";

// Deterministic: the same count gives the same history.
class PlayHistory {
public:
    // The history ends a day before `end`, so a post made now starts a new session.
    PlayHistory(int events, Instant end) : events_(events), random_(20250131) {
        const auto span = averageSessionSpacing() * (events_ / kEventsPerSession + 1);
        clock_ = end - std::chrono::hours(24) - span;
    }

    // The evening after a stored history of `stored` events: the same
    // player playing on, so no post repeats one already stored.
    static PlayHistory continuing(int stored) {
        PlayHistory history(stored, Instant{});
        for (int i = 0; i < stored; ++i) {
            history.next();
        }
        return history;
    }

    // The next event's payload and receive time.
    std::pair<std::string, Instant> next() {
        if (inSession_ == 0) {
            clock_ += std::chrono::minutes(std::uniform_int_distribution<int>(120, 20 * 60)(random_));
            sessionLength_ = std::chrono::minutes(std::uniform_int_distribution<int>(60, 180)(random_));
        }
        clock_ += sessionLength_ / kEventsPerSession;
        inSession_ = (inSession_ + 1) % kEventsPerSession;
        return {payload(), clock_};
    }

    // A Dink post as the plug-in sends one; also used for the timed posts.
    // Every post differs from every other, as the plug-in's do (kill counts,
    // slayer tallies and levels climb; deaths lose what was carried), so
    // none is taken for a retried duplicate and dropped.
    std::string payload() {
        ++serial_;
        const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
        Json post = {{"playerName", kPlayerName}, {"accountType", "NORMAL"}, {"dinkAccountHash", "bench-hash"}};
        if (kind < 40) {
            const std::string boss = pickBoss();
            post["type"] = "KILL_COUNT";
            post["extra"] = {{"boss", boss}, {"count", ++kills_[boss]}, {"isPersonalBest", false}};
        } else if (kind < 70) {
            const std::string boss = pickBoss();
            post["type"] = "LOOT";
            post["extra"] = {{"source", boss},
                             {"category", "NPC"},
                             {"killCount", ++kills_[boss]},
                             {"items", Json::array({{{"id", 1751},
                                                     {"name", "Blue dragonhide"},
                                                     {"quantity", std::uniform_int_distribution<int>(1, 3)(random_)},
                                                     {"priceEach", 1400}}})}};
        } else if (kind < 73) {
            post["type"] = "DEATH";
            post["extra"] = {{"killerName", "Vorkath"},
                             {"valueLost", std::uniform_int_distribution<int>(5000, 400000)(random_) + serial_},
                             {"isPvp", false},
                             {"location", {{"regionId", 9023}, {"plane", 0}, {"instanced", true}}}};
        } else if (kind < 78) {
            post["type"] = "SLAYER";
            post["extra"] = {{"slayerTask", "Blue dragons"},
                             {"slayerCompleted", std::to_string(++slayerTasks_)},
                             {"slayerPoints", std::to_string(15 * slayerTasks_)},
                             {"killCount", 40}};
        } else if (const auto skill = skills()[serial_ % 23]; kind < 80 && levels_[skill] < 99) {
            post["type"] = "LEVEL";
            levels_[skill] = std::max(levels_[skill], 1) + 1;
            post["extra"] = {{"levelledSkills", {{skill, levels_[skill]}}}};
        } else {
            post["type"] = "CHAT";
            post["extra"] = {{"type", "GAMEMESSAGE"}, {"message", "You feel refreshed. " + std::to_string(serial_)}};
        }
        return post.dump();
    }

private:
    static constexpr int kEventsPerSession = 50;
    static std::chrono::minutes averageSessionSpacing() { return std::chrono::minutes(11 * 60 + 120); }
    // Seven kills in ten are on the player's three favourite bosses.
    std::string pickBoss() {
        static const char* favourites[] = {"Vorkath", "Zulrah", "General Graardor"};
        const bool favourite = std::uniform_int_distribution<int>(0, 9)(random_) < 7;
        return favourite ? favourites[serial_ % 3]
                         : "Boss " + std::to_string(std::uniform_int_distribution<int>(1, 30)(random_));
    }
    static const std::vector<std::string>& skills() {
        static const std::vector<std::string> names = {
            "Attack",      "Defence",   "Strength", "Hitpoints",  "Ranged",    "Prayer",   "Magic",       "Cooking",
            "Woodcutting", "Fletching", "Fishing",  "Firemaking", "Crafting",  "Smithing", "Mining",      "Herblore",
            "Agility",     "Thieving",  "Slayer",   "Farming",    "Runecraft", "Hunter",   "Construction"};
        return names;
    }

    int events_;
    std::mt19937 random_;
    Instant clock_;
    std::chrono::minutes sessionLength_{60};
    int inSession_ = 0;
    long serial_ = 0;
    int slayerTasks_ = 0;
    std::map<std::string, int> kills_;
    std::map<std::string, int> levels_;
};

inline void createBenchProfile(PlayerDatabase& store, Instant at) {
    store.createProfile(PlayerProfile{.id = "bench",
                                      .name = kPlayerName,
                                      .rsn = kPlayerName,
                                      .accountType = AccountType::main,
                                      .isActive = true,
                                      .isArchived = false,
                                      .createdAt = at,
                                      .updatedAt = at});
}

// A player.db holding `events` events of one active profile, built once
// through the real ingest (or taken from another build, see
// HistoryStoreCache.h) and kept in the build's history folder for later
// runs; copied to `destination`.
inline void storeWithHistory(int events, const std::filesystem::path& destination) {
    namespace fs = std::filesystem;
    const auto cacheFolder = buildHistoryFolder();
    const std::string name = "player-" + std::to_string(events) + "-v4.db";
    const auto cached = cacheFolder / name;
    HistoryFolderLock lock(cacheFolder);
    if (!fs::exists(cached)) {
        const auto building = historyStagingFolder(cacheFolder);
        if (!takeSharedHistoryStore(name, building / "player.db")) {
            const auto now =
                Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now()));
            {
                SQLitePlayerDatabase store(building / "player.db", building / "Backups", now);
                // Only the build waits less for the disk; every event still takes the real ingest.
                store.queue().withConnection([](sqlite::Connection& db) { db.execute("PRAGMA synchronous = OFF"); });
                PlayHistory history(events, now);
                createBenchProfile(store, now - std::chrono::hours(24 * 365));
                std::fprintf(stderr, "building a store of %d events (cached in %s)\n", events, cacheFolder.c_str());
                for (int i = 0; i < events; ++i) {
                    const auto [payload, at] = history.next();
                    store.ingestEvent(PlayerEventSource::dink, payload, at);
                }
                const auto stored = store.queue().withConnection([](sqlite::Connection& db) {
                    auto count = db.prepare("SELECT COUNT(*) FROM event");
                    count.step();
                    return count.int64(0);
                });
                if (stored != events) {
                    // A history the ingest took partly for duplicates measures a smaller store.
                    std::fprintf(stderr, "the built store holds %lld events of %d\n", static_cast<long long>(stored),
                                 events);
                }
            }
            shareHistoryStore(building / "player.db", name);
        }
        fs::rename(building / "player.db", cached);
        fs::remove_all(building);
    }
    // A store cached before the build's schema last changed is brought to
    // it first, so a timed start does not pay a migration a player pays
    // once; once a process is enough (each opening also copies the store to
    // a backup, kept in a staging folder of this process).
    static std::set<int> upgradedSizes;
    if (upgradedSizes.insert(events).second) {
        const auto upgrading = historyStagingFolder(cacheFolder);
        {
            const auto now = Instant(std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now()));
            SQLitePlayerDatabase upgraded(cached, upgrading / "Backups", now);
        }
        fs::remove_all(upgrading);
    }
    fs::create_directories(destination.parent_path());
    fs::copy_file(cached, destination, fs::copy_options::overwrite_existing);
}

}  // namespace orvane::bench
