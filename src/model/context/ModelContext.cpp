#include "model/context/ModelContext.h"

#include <exception>

#include "foundation/AppLog.h"
#include "storage/sqlite/ChangeStream.h"

namespace orvane {

std::string ModelContext::playerDatabaseUnavailableText() const {
    if (launchIssue()) {
        return *launchIssue();
    }
    return "No player database is open.";
}

std::int64_t ModelContext::storeChangeCount(PlayerDatabase& database) {
    // A new observation starts with the current count; it ends when dropped.
    const auto count = database.observeChanges()->tryNext();
    // Never equal to a real count, so such a write is never skipped.
    return count.value_or(-1);
}

Task<ModelContext::SettingValues> ModelContext::readSettings(std::shared_ptr<PlayerDatabase> database,
                                                             std::vector<std::string> keys) {
    auto read = onWorker([database, keys] {
        SettingValues values;
        for (const auto& key : keys) {
            try {
                values[key] = database->settingValue(key);
            } catch (const std::exception& error) {
                // An unreadable setting counts as absent.
                AppLog::warning("Settings", "Reading " + key + " failed: " + error.what());
                values[key] = std::nullopt;
            }
        }
        return values;
    });
    auto values = co_await read;
    co_return values;
}

}  // namespace orvane
