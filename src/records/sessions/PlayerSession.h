#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"
#include "records/sessions/SessionKind.h"

namespace orvane {

// One play session of one profile, cut from its events' receive times.
struct PlayerSession {
    std::string id;
    std::string profileID;
    Instant startedAt;
    std::optional<Instant> endedAt;  // absent while open
    SessionKind kind = SessionKind::normal;

    bool isOpen() const { return !endedAt.has_value(); }

    friend bool operator==(const PlayerSession&, const PlayerSession&) = default;
};

// Keys are the field names; "endedAt" is left out while open.
void to_json(Json& json, const PlayerSession& session);
void from_json(const Json& json, PlayerSession& session);

}  // namespace orvane
