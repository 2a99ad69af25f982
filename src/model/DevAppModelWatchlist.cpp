// The item names the bank value model reads through the application model.
#include <exception>

#include "foundation/AppLog.h"
#include "model/DevAppModel.h"

namespace orvane {

BankValueModel::NameLookup DevAppModel::makeBankItemNameResolver() {
    // The bank model may call it at any later time: it holds the model weakly.
    return [alive = std::weak_ptr<int>(alive_), this](std::int64_t id) -> std::optional<std::string> {
        if (!alive.lock()) {
            return std::nullopt;
        }
        for (const auto& item : items()) {
            if (item.id == id) {
                return item.name;
            }
        }
        const auto& pack = context_.gameDatabase;
        if (!pack) {
            return std::nullopt;
        }
        try {
            return pack->itemName(id);
        } catch (const std::exception& error) {
            AppLog::warning("Bank", std::string("Item name unreadable: ") + error.what());
            return std::nullopt;
        }
    };
}

}  // namespace orvane
