/*
 * Converts sessions to JSON and back through free functions that the JSON library finds by
 * argument-dependent lookup, so they must stay in the namespace of PlayerSession.
 */
#include "records/sessions/PlayerSession.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonInstant.h"

namespace orvane {

void to_json(Json& json, const PlayerSession& session) {
    // Replaces whatever the target held, so an old "endedAt" cannot linger on an open session.
    json = Json{{"id", session.id},
                {"profileID", session.profileID},
                {"startedAt", json::instantValue(session.startedAt)},
                {"kind", toString(session.kind)}};
    if (session.endedAt) {
        json["endedAt"] = json::instantValue(*session.endedAt);
    }
}

void from_json(const Json& json, PlayerSession& session) {
    json::requireObject(json);
    const std::string kindText = json::requireString(json, "kind");
    const auto kind = fromString<SessionKind>(kindText);
    if (!kind) {
        throw JsonDecodingError("kind", "unknown session kind " + kindText);
    }
    // The new session is built whole before it is assigned, so a field that fails to decode throws
    // and leaves the caller's session unchanged.
    session = PlayerSession{
        .id = json::requireString(json, "id"),
        .profileID = json::requireString(json, "profileID"),
        .startedAt = json::requireInstant(json, "startedAt"),
        .endedAt = json::optionalInstant(json, "endedAt"),
        .kind = *kind,
    };
}

}  // namespace orvane
