#include "model/context/ModelContext.h"

#include <chrono>
#include <exception>
#include <memory>

#include "foundation/AppLog.h"
#include "storage/sqlite/ChangeStream.h"

namespace orvane {

std::string ModelContext::playerDatabaseUnavailableText() const {
    if (launchIssue()) {
        return *launchIssue();
    }
    return "No player database is open.";
}

SignalConnection ModelContext::logging(Published<std::optional<std::string>>& issue, const char* category,
                                       bool isError) {
    // A failure that comes back at every retry (a full disk) is logged once a minute, not at every try.
    struct Logged {
        std::string text;
        std::chrono::steady_clock::time_point at;
    };
    // Shared: a signal may call a copy of its slot.
    auto last = std::make_shared<std::optional<Logged>>();
    return issue.observe([category, isError, last](const std::optional<std::string>& text) {
        const auto now = std::chrono::steady_clock::now();
        if (!text || (*last && (*last)->text == *text && now - (*last)->at < std::chrono::minutes(1))) {
            return;
        }
        *last = Logged{*text, now};
        (isError ? AppLog::error : AppLog::warning)(category, *text);
    });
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
