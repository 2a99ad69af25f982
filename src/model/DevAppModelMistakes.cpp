/*
 * Passes simulation results and mistake events on to mistakes_ and signals a change once a result
 * was recorded. A drill saved with its review also reloads or clears the practice reviews,
 * depending on whether the result was stored.
 */
#include "model/DevAppModel.h"

namespace orvane {

Task<void> DevAppModel::loadSimResults() { return mistakes_.loadSimResults(); }

Task<bool> DevAppModel::recordDrillSimResult(SimResult result) {
    auto record = mistakes_.recordDrillSimResult(std::move(result));
    const bool stored = co_await record;
    context_.objectWillChange.emit();
    co_return stored;
}

Task<bool> DevAppModel::saveDrillAndReview(SimResult result) {
    // Passed as a copy because the result is needed again for the review below.
    auto record = mistakes_.recordDrillSimResult(result);
    const bool stored = co_await record;
    // Held for the awaits, so a hub swapped meanwhile still finishes.
    if (const auto reviews = practiceReviews_; reviews && !stored) {
        reviews->clearPostDrillReview();
    } else if (reviews) {
        const auto database = context_.playerDatabase;
        const auto profileID = activeProfileID();
        // Finished before the review is loaded; both use the database and profile taken once
        // above.
        auto weakness = reviews->loadWeaknessProfile(database, profileID, mistakeKinds());
        co_await weakness;
        auto review = reviews->loadPostDrillReview(std::move(result), database, profileID, mistakeKinds());
        co_await review;
    }
    context_.objectWillChange.emit();
    co_return stored;
}

Task<std::optional<MistakeBackfillSummary>> DevAppModel::deriveMistakeEvents(std::optional<std::string> profileID) {
    return mistakes_.deriveMistakeEvents(std::move(profileID));
}

}  // namespace orvane
