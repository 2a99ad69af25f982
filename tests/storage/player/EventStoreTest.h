#pragma once

#include <chrono>
#include <string>

#include "records/events/PlayerEventSource.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane::testing {

// A store with profile "p1" named "Iron Man", and payload builders for the event path.
class EventStoreTest : public PlayerStoreTest {
protected:
    EventStoreTest() {
        run("INSERT INTO profile (id, name, rsn, created_at, updated_at) VALUES "
            "('p1', 'Main', 'iron_man', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
    }

    // Times near the real clock, so the newest session is still open.
    static Instant recent(int secondsAfterBase) {
        static const Instant base = std::chrono::time_point_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now() - std::chrono::hours(6));
        return base + std::chrono::seconds(secondsAfterBase);
    }

    // A Dink payload; "id" makes two otherwise equal payloads different events.
    static std::string dink(const std::string& type, const std::string& extra, const std::string& id = "",
                            const std::string& player = "Iron Man") {
        return R"({"playerName":")" + player + R"(","type":")" + type + R"(","extra":)" + extra +
               (id.empty() ? "" : R"(,"id":")" + id + "\"") + "}";
    }

    // An Orvane Connect combat-telemetry event.
    static std::string telemetry(const std::string& eventID, const std::string& type, const std::string& data,
                                 const std::string& player = "Iron Man") {
        return R"({"category":"combat_telemetry","eventId":")" + eventID + R"(","rsn":")" + player + R"(","type":")" +
               type + R"(","data":)" + data + "}";
    }

    RawPlayerEvent ingest(const std::string& payload, Instant at, PlayerEventSource source = PlayerEventSource::dink) {
        return store->ingestEvent(source, payload, at);
    }
    std::string count(const std::string& table, const std::string& where = "1") {
        return query("SELECT COUNT(*) FROM " + table + " WHERE " + where).front();
    }
};

}  // namespace orvane::testing
