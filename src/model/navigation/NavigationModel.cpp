/*
 * Looks up whether the profile dismissed this week's review and publishes the week's key if so.
 */
#include "model/navigation/NavigationModel.h"

#include "features/today/WeekInReview.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

Task<void> NavigationModel::loadWeekInReviewDismissal(std::shared_ptr<PlayerDatabase> database, std::string profileID) {
    // Without a store the published key stays as it was.
    if (!database) {
        co_return;
    }
    auto weekKey = WeekInReview::weekKey(context_.now());
    const std::vector<std::string> keys = {AppSettingsKey::weekReviewDismissed(profileID, weekKey)};
    auto read = context_.readSettings(std::move(database), keys);
    const auto values = co_await read;
    if (values.at(keys[0]) == "true") {
        weekInReviewDismissedWeekKey.set(std::move(weekKey));
    } else {
        // Clears a key left from an earlier week or profile; a missing value counts as not
        // dismissed.
        weekInReviewDismissedWeekKey.set(std::nullopt);
    }
}

}  // namespace orvane
