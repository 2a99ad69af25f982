/*
 * Keeps preferences in one JSON object in memory and mirrors it to a file when one is given. The
 * constructor loads the file; each change then updates the object and rewrites the file under the
 * mutex, and announces the key after releasing it. A failed write is recorded in a flag and leaves
 * the value in memory.
 */
#include "foundation/UserDefaults.h"

#include <fstream>
#include <sstream>

#include "foundation/AppPaths.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

namespace fs = std::filesystem;

fs::path UserDefaults::defaultFile() {
    const auto folder = AppPaths::configDirectory();
    // Without a configuration folder the file goes under the temporary directory, so its values
    // may not last.
    return (folder ? *folder : fs::temp_directory_path() / "OrvaneRS") / "defaults.json";
}

UserDefaults::UserDefaults(std::optional<fs::path> file) : file_(std::move(file)) {
    if (!file_) {
        return;
    }
    std::ifstream in(*file_);
    if (!in) {
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // A damaged file starts the preferences afresh rather than stopping the app.
    if (auto parsed = json::tryParse(text.str()); parsed && parsed->is_object()) {
        // Only an object is accepted, since lookups go by key; a file holding [1, 2] parses but is
        // ignored.
        values_ = std::move(*parsed);
    }
}

std::optional<Json> UserDefaults::value(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    // Returns a copy, which stays valid after the lock is released.
    return *it;
}

std::optional<bool> UserDefaults::boolValue(std::string_view key) const {
    const auto stored = value(key);
    return stored && stored->is_boolean() ? std::optional(stored->get<bool>()) : std::nullopt;
}

std::optional<std::int64_t> UserDefaults::intValue(std::string_view key) const {
    const auto stored = value(key);
    // Types are not converted: a stored 2.5 gives nothing here, while doubleValue also accepts a
    // stored 2.
    return stored && stored->is_number_integer() ? std::optional(stored->get<std::int64_t>()) : std::nullopt;
}

std::optional<double> UserDefaults::doubleValue(std::string_view key) const {
    const auto stored = value(key);
    return stored && stored->is_number() ? std::optional(stored->get<double>()) : std::nullopt;
}

std::optional<std::string> UserDefaults::stringValue(std::string_view key) const {
    const auto stored = value(key);
    return stored && stored->is_string() ? std::optional(stored->get<std::string>()) : std::nullopt;
}

void UserDefaults::setValue(std::string_view key, Json value) {
    {
        std::lock_guard lock(mutex_);
        values_[std::string(key)] = std::move(value);
        // Saving under the same lock keeps two writers from sharing the temporary file or storing
        // changes out of order.
        save();
    }
    // Outside the lock: a slot may read the value back.
    changed_.emit(std::string(key));
}

void UserDefaults::remove(std::string_view key) {
    {
        std::lock_guard lock(mutex_);
        // A key that was never set is no error; the file is still written and the signal still
        // sent.
        values_.erase(std::string(key));
        save();
    }
    changed_.emit(std::string(key));
}

bool UserDefaults::lastSaveSucceeded() const {
    std::lock_guard lock(mutex_);
    return lastSaveSucceeded_;
}

// The caller must hold `mutex_`, which is not recursive, so it is not locked here.
void UserDefaults::save() {
    if (!file_) {
        return;
    }
    // Write beside the file and rename, so a crash never leaves half a file.
    std::error_code error;
    fs::create_directories(file_->parent_path(), error);
    const fs::path temporary = file_->string() + ".tmp";
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::trunc);
        out << values_.dump(2) << '\n';
        if (!out) {
            lastSaveSucceeded_ = false;
            return;
        }
    }
    fs::rename(temporary, *file_, error);
    lastSaveSucceeded_ = !error;
}

}  // namespace orvane
