#include "model/shell/DevAppTeachingLibraryModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppTeachingLibraryModel::DevAppTeachingLibraryModel(DevAppModel& model) : model_(model), notes_(model) {
    const auto forward = [this](const auto&) { changed_.emit(); };
    connections_.push_back(model_.guides.observe(forward));
    connections_.push_back(model_.clueSteps.observe(forward));
    connections_.push_back(model_.slayerMasters.observe(forward));
    connections_.push_back(model_.slayerTasks.observe(forward));
    connections_.push_back(model_.items.observe(forward));
    connections_.push_back(model_.goals.observe(forward));
    connections_.push_back(model_.currentSnapshot.observe(forward));
    connections_.push_back(model_.questCompletionFacts.observe(forward));
    // What the owned-item set is made of.
    connections_.push_back(model_.latestGearItems.observe(forward));
    connections_.push_back(model_.gearSnapshots.observe(forward));
    connections_.push_back(model_.recentEvents.observe(forward));
    connections_.push_back(model_.storedBankItemIDs.observe(forward));
}

const Published<std::vector<GameGuide>>& DevAppTeachingLibraryModel::guides() const { return model_.guides; }
const Published<std::vector<GameClueStep>>& DevAppTeachingLibraryModel::clueSteps() const { return model_.clueSteps; }
const Published<std::vector<GameSlayerMaster>>& DevAppTeachingLibraryModel::slayerMasters() const {
    return model_.slayerMasters;
}
const Published<std::vector<GameSlayerTask>>& DevAppTeachingLibraryModel::slayerTasks() const {
    return model_.slayerTasks;
}
const Published<std::vector<GameItem>>& DevAppTeachingLibraryModel::items() const { return model_.items; }
const Published<std::vector<PlayerGoal>>& DevAppTeachingLibraryModel::goals() const { return model_.goals; }
const Published<std::optional<HiscoreSnapshot>>& DevAppTeachingLibraryModel::currentSnapshot() const {
    return model_.currentSnapshot;
}

std::set<std::string> DevAppTeachingLibraryModel::completedQuestSlugs() const { return model_.completedQuestSlugs(); }

std::set<std::string> DevAppTeachingLibraryModel::trackedQuestSlugs() const {
    std::set<std::string> slugs;
    for (const auto& entry : model_.questCompletionFacts()) {
        slugs.insert(slugs.end(), entry.first);
    }
    return slugs;
}

std::optional<std::set<std::string>> DevAppTeachingLibraryModel::capturedOwnedItemSlugs() const {
    return model_.capturedOwnedItemSlugs();
}

}  // namespace orvane
