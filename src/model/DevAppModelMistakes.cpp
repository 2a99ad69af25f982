#include "model/DevAppModel.h"

namespace orvane {

Task<void> DevAppModel::loadSimResults() { return mistakes_.loadSimResults(); }

Task<void> DevAppModel::recordDrillSimResult(SimResult result) {
    return mistakes_.recordDrillSimResult(std::move(result));
}

Task<std::optional<MistakeBackfillSummary>> DevAppModel::deriveMistakeEvents(std::optional<std::string> profileID) {
    return mistakes_.deriveMistakeEvents(std::move(profileID));
}

}  // namespace orvane
