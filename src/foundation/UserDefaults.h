#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Json.h"
#include "foundation/Signal.h"

namespace orvane {

// Interface preferences under "orvane." keys that are needed before the
// player database opens or that belong to one screen. Values keep their JSON
// type (a boolean stays a boolean). Backed by one JSON file written whole on
// every change, or by memory alone when no file is given.
class UserDefaults {
public:
    // The production store: $XDG_CONFIG_HOME/OrvaneRS/defaults.json.
    static std::filesystem::path defaultFile();

    explicit UserDefaults(std::optional<std::filesystem::path> file = std::nullopt);

    std::optional<Json> value(std::string_view key) const;
    std::optional<bool> boolValue(std::string_view key) const;
    std::optional<std::int64_t> intValue(std::string_view key) const;
    std::optional<double> doubleValue(std::string_view key) const;
    std::optional<std::string> stringValue(std::string_view key) const;

    void setValue(std::string_view key, Json value);
    void remove(std::string_view key);

    // Whether the last write reached the file (a read-only folder does not
    // stop the application; the value still holds for this run).
    bool lastSaveSucceeded() const;

    // Emitted with the key after every setValue or remove, on the writing
    // thread, so a screen showing a key follows writes made elsewhere.
    Signal<std::string>& changed() { return changed_; }

private:
    void save();

    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> file_;
    Json values_ = Json::object();
    bool lastSaveSucceeded_ = true;
    Signal<std::string> changed_;
};

}  // namespace orvane
