/*
 * Carries a content pack failure as an exception with a machine-readable kind, up to three payload
 * texts and a message. Errors are made through the static factories, since the constructor is
 * private; a handler can branch on kind() and read the texts, or show what().
 */
#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A failure of the content pack, with the text the user is shown.
class GameDatabaseError : public std::runtime_error {
public:
    // Tells a handler how many payload texts to expect and what they mean.
    enum class Kind {
        missingDatabase,
        incompatibleSchema,
        invalidURL,
        invalidRoutineCadence,
        invalidRequirementsJSON,
        invalidDiaryTier,
        invalidCombatAchievementTier,
        invalidMoneyMethodIntensity,
        invalidItemStatsSlot,
        invalidClueKind,
        invalidTeachingJSON,
        missingSchemaVersion,
    };

    static GameDatabaseError missingDatabase(std::string path);
    static GameDatabaseError incompatibleSchema(std::string expected, std::string actual);
    static GameDatabaseError invalidURL(std::string table, std::string key, std::string value);
    static GameDatabaseError invalidRoutineCadence(std::string text);
    static GameDatabaseError invalidRequirementsJSON(std::string table, std::string key);
    static GameDatabaseError invalidDiaryTier(std::string text);
    static GameDatabaseError invalidCombatAchievementTier(std::string text);
    static GameDatabaseError invalidMoneyMethodIntensity(std::string text);
    static GameDatabaseError invalidItemStatsSlot(std::string text);
    static GameDatabaseError invalidClueKind(std::string text);
    static GameDatabaseError invalidTeachingJSON(std::string table, std::string key);
    static GameDatabaseError missingSchemaVersion();

    Kind kind() const { return kind_; }
    // Up to three payload texts in the order the case names them
    // (path; expected, actual; table, key, value; the raw text).
    const std::string& first() const { return first_; }
    // Empty when the kind carries fewer than two texts.
    const std::string& second() const { return second_; }
    const std::string& third() const { return third_; }
    // Returns a copy, so the text outlives the error object, unlike the pointer from what().
    std::string errorDescription() const { return what(); }

    // Leaves the message out: the factories derive it from the kind and the payload, so equal
    // parts mean equal text.
    friend bool operator==(const GameDatabaseError& a, const GameDatabaseError& b) {
        return a.kind_ == b.kind_ && a.first_ == b.first_ && a.second_ == b.second_ && a.third_ == b.third_;
    }

private:
    // Not explicit, so the factories can return a braced list.
    GameDatabaseError(Kind kind, const std::string& description, std::string first, std::string second = {},
                      std::string third = {});

    Kind kind_;
    std::string first_;
    std::string second_;
    std::string third_;
};

}  // namespace orvane
