#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/DevAppModel.h"
#include "model/shell/DevAppAttemptsToolModel.h"
#include "storage/player/StoredValue.h"
#include "storage/sqlite/Connection.h"
#include "support/DevAppModelHarness.h"

namespace orvane::testing {

// The real model over a temp store with one active profile, and the attempts
// tool's adapter over it. Fixture attempts are written straight into
// player.db, as the telemetry filing would have left them.
class AttemptsToolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        model = harness.makeModel();
        harness.run(model->bootstrap());
        harness.run(model->createProfile("Tester", std::nullopt, AccountType::main));
        ASSERT_TRUE(model->activeProfileID().has_value());
        // The new profile's reloads run on after it is made; a fixture written
        // meanwhile could be read by some of them and not by others.
        harness.drainFor(std::chrono::milliseconds(200));
        tool = std::make_unique<DevAppAttemptsToolModel>(*model, harness.userDefaults.get());
    }

    std::filesystem::path playerFile() const { return harness.dataFolder() / "player.db"; }

    // A second connection to the model's store. The model may still be
    // reading on its worker after start-up, so its writes wait their turn
    // instead of failing at once with "database is locked".
    static void waitForTheModel(sqlite::Connection& db) { db.execute("PRAGMA busy_timeout = 10000"); }

    static std::string storedTime(Instant instant) { return StoredValue::text(instant); }

    // a1 Colosseum wave 12 completed (synced, with rows), a2 Inferno death
    // without a wave (manual), a3 Fight Cave wave 30 abandoned (Dink), a4
    // Inferno wave 69 completed (synced), an hour apart, newest first.
    void fillFixtureAttempts() {
        sqlite::Connection db(playerFile(), sqlite::Connection::Mode::ReadWriteCreate);
        waitForTheModel(db);
        const std::string profile = *model->activeProfileID();
        const Instant now = harness.clock->now();
        auto attempt = db.prepare(
            "INSERT INTO attempt (id, profile_id, encounter_slug, started_at, ended_at, outcome, deepest_wave, source) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        const auto add = [&](const std::string& id, const std::string& slug, int hoursAgo, const std::string& outcome,
                             std::optional<std::int64_t> wave, const std::string& source) {
            const Instant start = now - std::chrono::hours(hoursAgo);
            attempt.reset();
            attempt.bindAll(id, profile, slug, storedTime(start), storedTime(start + std::chrono::minutes(20)), outcome,
                            wave, source);
            attempt.run();
        };
        add("a1", "fortis-colosseum", 1, "completed", 12, "runelite_connect");
        add("a2", "inferno", 2, "death", std::nullopt, "manual");
        add("a3", "tzhaar-fight-cave", 3, "abandoned", 30, "dink");
        add("a4", "inferno", 4, "completed", 69, "runelite_connect");
        const std::string at = storedTime(now - std::chrono::hours(1));
        db.execute(
            "INSERT INTO attempt_event (id, attempt_id, event_id, type, occurred_at, payload_json) VALUES "
            "('e1', 'a1', 'tel-1', 'WAVE', '" +
            at +
            "', '{}'), "
            "('e2', 'a2', 'manual-a2', 'MANUAL', '" +
            at + "', '{\"notes\":\"healers\"}')");
        db.execute(
            "INSERT INTO attempt_split (id, attempt_id, event_id, ordinal, label, elapsed_ms) VALUES "
            "('s1', 'a1', 'tel-1', 12, 'Wave 12', 12345)");
        db.execute(
            "INSERT INTO attempt_damage (id, attempt_id, event_id, source, amount) VALUES "
            "('d1', 'a1', 'tel-1', 'Sol Heredit', 40), ('d2', 'a1', 'tel-1', 'Minotaur', 12)");
    }

    // A death of the profile in a map region, not yet part of any attempt.
    void storeDeath(const std::string& eventID, std::int64_t region, Instant at) {
        sqlite::Connection db(playerFile(), sqlite::Connection::Mode::ReadWriteCreate);
        waitForTheModel(db);
        auto event = db.prepare(
            "INSERT INTO event (id, profile_id, source, external_id, received_at, type, rsn, payload_json) "
            "VALUES (?, ?, 'dink', ?, ?, 'DEATH', NULL, ?)");
        event.bindAll(eventID, *model->activeProfileID(), "ext-" + eventID, storedTime(at),
                      R"({"type":"DEATH","extra":{"location":{"regionId":)" + std::to_string(region) + "}}}");
        event.run();
        auto death = db.prepare("INSERT INTO death (id, event_id, profile_id, at) VALUES (?, ?, ?, ?)");
        death.bindAll("row-" + eventID, eventID, *model->activeProfileID(), storedTime(at));
        death.run();
    }

    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
    std::unique_ptr<DevAppAttemptsToolModel> tool;
};

}  // namespace orvane::testing
