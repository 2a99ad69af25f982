/*
 * Builds each kind of player store error through a named factory that pairs the kind with its data
 * and a finished message. The message lives in the std::runtime_error base, while the kind and
 * data stay apart so that callers can compare them without parsing text. Equality ignores the
 * message.
 */
#include "storage/player/PlayerDatabaseError.h"

namespace orvane {

PlayerDatabaseError::PlayerDatabaseError(Kind kind, std::string payload, std::string value,
                                         const std::string& description)
    : std::runtime_error(description), kind_(kind), payload_(std::move(payload)), value_(std::move(value)) {}

PlayerDatabaseError PlayerDatabaseError::invalidStoredDate(std::string text) {
    // Built before the return because the next line moves text away; the other factories that take
    // their argument by value keep the same order.
    const std::string description = "player.db contains an invalid ISO-8601 timestamp: " + text;
    return {Kind::invalidStoredDate, std::move(text), {}, description};
}

PlayerDatabaseError PlayerDatabaseError::invalidAccountType(std::string text) {
    const std::string description = "player.db contains an unsupported account type: " + text;
    return {Kind::invalidAccountType, std::move(text), {}, description};
}

PlayerDatabaseError PlayerDatabaseError::invalidFactSource(std::string text) {
    const std::string description = "player.db contains an unsupported fact source: " + text;
    return {Kind::invalidFactSource, std::move(text), {}, description};
}

PlayerDatabaseError PlayerDatabaseError::invalidStoredValue(std::string field, std::string value) {
    // The only factory that fills both strings: field "colour" with value "x" reads "player.db
    // contains an unsupported colour: x".
    const std::string description = "player.db contains an unsupported " + field + ": " + value;
    return {Kind::invalidStoredValue, std::move(field), std::move(value), description};
}

PlayerDatabaseError PlayerDatabaseError::profileNotFound(std::string profileID) {
    const std::string description = "No profile exists with id " + profileID + ".";
    return {Kind::profileNotFound, std::move(profileID), {}, description};
}

PlayerDatabaseError PlayerDatabaseError::applicationDataDirectoryUnavailable() {
    return {Kind::applicationDataDirectoryUnavailable, {}, {}, "The application data directory is unavailable."};
}

PlayerDatabaseError PlayerDatabaseError::damagedStore(std::string databasePath, const std::string& description) {
    // The caller supplies the whole message here, so two errors for the same path are equal even
    // when their wording differs.
    return {Kind::damagedStore, std::move(databasePath), {}, description};
}

}  // namespace orvane
