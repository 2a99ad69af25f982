/*
 * Serves the teaching screens from the application model and merges changes in their many inputs
 * into a single signal. The constructor subscribes to the source values, and a change in one of
 * them emits changed_, which tells listeners to read again without saying what differs. The
 * getters keep no copies here: they return the model's published objects or ask it for a set at
 * call time.
 */
#include "model/shell/DevAppTeachingLibraryModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppTeachingLibraryModel::DevAppTeachingLibraryModel(DevAppModel& model) : model_(model), notes_(model) {
    // Generic because the observed types differ; the new value is dropped, since listeners read
    // what they need through the getters.
    const auto forward = [this](const auto&) { changed_.emit(); };
    connections_.push_back(model_.guides.observe(forward));
    connections_.push_back(model_.clueSteps.observe(forward));
    connections_.push_back(model_.slayerMasters.observe(forward));
    connections_.push_back(model_.slayerTasks.observe(forward));
    connections_.push_back(model_.items.observe(forward));
    connections_.push_back(model_.goals.observe(forward));
    connections_.push_back(model_.currentSnapshot.observe(forward));
    // trackedQuestSlugs() returns a plain set that cannot be observed, so changes to the facts it
    // is built from are announced here.
    connections_.push_back(model_.questCompletionFacts.observe(forward));
    // What the owned-item set is made of.
    connections_.push_back(model_.latestGearItems.observe(forward));
    connections_.push_back(model_.gearSnapshots.observe(forward));
    connections_.push_back(model_.recentEvents.observe(forward));
    connections_.push_back(model_.storedBankItemIDs.observe(forward));
}

Published<std::vector<GameGuide>>& DevAppTeachingLibraryModel::guides() { return model_.guides; }
Published<std::vector<GameClueStep>>& DevAppTeachingLibraryModel::clueSteps() { return model_.clueSteps; }
Published<std::vector<GameSlayerMaster>>& DevAppTeachingLibraryModel::slayerMasters() { return model_.slayerMasters; }
Published<std::vector<GameSlayerTask>>& DevAppTeachingLibraryModel::slayerTasks() { return model_.slayerTasks; }
Published<std::vector<GameItem>>& DevAppTeachingLibraryModel::items() { return model_.items; }
Published<std::vector<PlayerGoal>>& DevAppTeachingLibraryModel::goals() { return model_.goals; }
Published<std::optional<HiscoreSnapshot>>& DevAppTeachingLibraryModel::currentSnapshot() {
    return model_.currentSnapshot;
}

std::set<std::string> DevAppTeachingLibraryModel::completedQuestSlugs() const { return model_.completedQuestSlugs(); }

std::set<std::string> DevAppTeachingLibraryModel::trackedQuestSlugs() const {
    std::set<std::string> slugs;
    for (const auto& entry : model_.questCompletionFacts()) {
        // The end hint makes insertion cheap when slugs arrive in ascending order; in another
        // order the set still places them correctly, and duplicates are dropped.
        slugs.insert(slugs.end(), entry.first);
    }
    return slugs;
}

std::optional<std::set<std::string>> DevAppTeachingLibraryModel::capturedOwnedItemSlugs() const {
    // An absent set and an empty one are different answers, and both are passed on unchanged.
    return model_.capturedOwnedItemSlugs();
}

}  // namespace orvane
