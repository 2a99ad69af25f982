#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A failure of the player store, with the text the user is shown.
class PlayerDatabaseError : public std::runtime_error {
public:
    enum class Kind {
        invalidStoredDate,
        invalidAccountType,
        invalidFactSource,
        invalidStoredValue,
        profileNotFound,
        applicationDataDirectoryUnavailable,
        // The file is not a whole database; the description says what to do.
        damagedStore,
    };

    static PlayerDatabaseError invalidStoredDate(std::string text);
    static PlayerDatabaseError invalidAccountType(std::string text);
    static PlayerDatabaseError invalidFactSource(std::string text);
    static PlayerDatabaseError invalidStoredValue(std::string field, std::string value);
    static PlayerDatabaseError profileNotFound(std::string profileID);
    static PlayerDatabaseError applicationDataDirectoryUnavailable();
    static PlayerDatabaseError damagedStore(std::string databasePath, const std::string& description);

    Kind kind() const { return kind_; }
    // The stored text, profile id or field named by the case; empty when none.
    const std::string& payload() const { return payload_; }
    // The offending value of invalidStoredValue.
    const std::string& value() const { return value_; }
    std::string errorDescription() const { return what(); }

    friend bool operator==(const PlayerDatabaseError& a, const PlayerDatabaseError& b) {
        return a.kind_ == b.kind_ && a.payload_ == b.payload_ && a.value_ == b.value_;
    }

private:
    PlayerDatabaseError(Kind kind, std::string payload, std::string value, const std::string& description);

    Kind kind_;
    std::string payload_;
    std::string value_;
};

}  // namespace orvane
