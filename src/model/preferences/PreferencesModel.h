#pragma once

#include <memory>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "foundation/UserDefaults.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"
#include "records/content/RecommendationStyle.h"

namespace orvane {

// The preference switches: the tray item (kept in the preferences file as
// well, so it shows before the store answers) and the active profile's
// recommendation style.
class PreferencesModel {
public:
    // Reads the tray switch from `userDefaults` at once.
    PreferencesModel(ModelContext& context, const ProfilesModel& profiles, std::shared_ptr<UserDefaults> userDefaults);
    PreferencesModel(const PreferencesModel&) = delete;
    PreferencesModel& operator=(const PreferencesModel&) = delete;

    Published<bool> isMenuBarExtraEnabled{true};
    Published<RecommendationStyle> recommendationStyle{RecommendationStyle::efficient};

    const std::shared_ptr<UserDefaults>& userDefaults() const { return userDefaults_; }

    Task<void> setRecommendationStyle(RecommendationStyle style);
    Task<void> setMenuBarExtraEnabled(bool enabled);

    Task<void> loadMenuBarExtraSetting(std::shared_ptr<PlayerDatabase> database);
    // No stored style means the default; an unknown one keeps the current.
    Task<void> loadRecommendationStyle(std::shared_ptr<PlayerDatabase> database, std::string profileID);

private:
    ModelContext& context_;
    const ProfilesModel& profiles_;
    std::shared_ptr<UserDefaults> userDefaults_;
};

}  // namespace orvane
