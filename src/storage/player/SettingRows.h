#pragma once

#include <map>
#include <optional>
#include <string>

#include "storage/sqlite/Connection.h"

namespace orvane {

// The key-value settings of `app_setting`; values are JSON text kept as given.
class SettingRows {
public:
    static std::optional<std::string> value(sqlite::Connection& db, const std::string& key);
    static void set(sqlite::Connection& db, const std::string& key, const std::string& value);
    // Every setting, ordered by key.
    static std::map<std::string, std::string> all(sqlite::Connection& db);
};

}  // namespace orvane
