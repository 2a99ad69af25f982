#include "model/navigation/NavigationModel.h"

#include "foundation/GameDay.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

// The week in review runs Monday to Sunday; its key is that Monday's UTC day.
constexpr int kMonday = 1;

}  // namespace

Task<void> NavigationModel::loadWeekInReviewDismissal(std::shared_ptr<PlayerDatabase> database, std::string profileID) {
    if (!database) {
        co_return;
    }
    auto weekKey = GameDay::weeklyResetKey(context_.now(), kMonday);
    const std::vector<std::string> keys = {AppSettingsKey::weekReviewDismissed(profileID, weekKey)};
    auto read = context_.readSettings(std::move(database), keys);
    const auto values = co_await read;
    if (values.at(keys[0]) == "true") {
        weekInReviewDismissedWeekKey.set(std::move(weekKey));
    } else {
        weekInReviewDismissedWeekKey.set(std::nullopt);
    }
}

}  // namespace orvane
