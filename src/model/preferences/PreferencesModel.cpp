/*
 * Keeps two published preferences in step with their stored copies. The setters publish first and
 * write to the player store on the worker afterwards, so observers see a choice before it is
 * saved; the loaders go the other way, from a store row to the published value. The tray switch
 * lives in both the user defaults and the player store, and a store row that is present wins once
 * it is loaded. The recommendation style is stored per profile.
 */
#include "model/preferences/PreferencesModel.h"

#include "foundation/Json.h"
#include "model/preferences/SettingTextParsing.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

constexpr const char* kMenuBarExtraDefaultsKey = "orvane.menuBarExtra.enabled";

// Undoes the quotes that setRecommendationStyle adds. All leading and trailing quotes go, not just
// one pair, while inner ones stay: ""ab" gives ab, and a text of quotes alone gives an empty
// string.
std::string withoutSurroundingQuotes(std::string text) {
    const auto first = text.find_first_not_of('"');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of('"');
    return text.substr(first, last - first + 1);
}

}  // namespace

PreferencesModel::PreferencesModel(ModelContext& context, const ProfilesModel& profiles,
                                   std::shared_ptr<UserDefaults> userDefaults)
    : context_(context), profiles_(profiles), userDefaults_(std::move(userDefaults)) {
    if (userDefaults_) {
        // With no stored value the switch starts on.
        isMenuBarExtraEnabled.set(userDefaults_->boolValue(kMenuBarExtraDefaultsKey).value_or(true));
    }
}

Task<void> PreferencesModel::setRecommendationStyle(RecommendationStyle style) {
    const auto database = context_.playerDatabase;
    const auto id = profiles_.activeProfileID();
    // Returning before the publish keeps the shown style unchanged when there is nowhere to store
    // a new one.
    if (!database || !id) {
        co_return;
    }
    recommendationStyle.set(style);
    const auto value = "\"" + std::string(rawValue(style)) + "\"";
    const auto key = AppSettingsKey::recommendationStyle(*id);
    // The lambda holds its own shared pointer, so the store stays alive until the write is done.
    auto write = context_.tryOnWorker([database, value, key] { database->setSettingValue(value, key); });
    co_await write;
}

Task<void> PreferencesModel::setMenuBarExtraEnabled(bool enabled) {
    isMenuBarExtraEnabled.set(enabled);
    // Comes before the store check, so the choice reaches the defaults even without a player
    // store.
    if (userDefaults_) {
        userDefaults_->setValue(kMenuBarExtraDefaultsKey, Json(enabled));
    }
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto write = context_.tryOnWorker([database, enabled] {
        database->setSettingValue(enabled ? "true" : "false", std::string(AppSettingsKey::menuBarExtraEnabled));
    });
    co_await write;
}

Task<void> PreferencesModel::loadMenuBarExtraSetting(std::shared_ptr<PlayerDatabase> database) {
    const std::vector<std::string> keys = {std::string(AppSettingsKey::menuBarExtraEnabled)};
    auto read = context_.readSettings(database, keys);
    const auto values = co_await read;
    // A missing row leaves the switch as the constructor or a setter last put it.
    if (const auto& text = values.at(keys[0])) {
        isMenuBarExtraEnabled.set(SettingTextParsing::onUnlessFalse(*text));
    }
}

Task<void> PreferencesModel::loadRecommendationStyle(std::shared_ptr<PlayerDatabase> database, std::string profileID) {
    const std::vector<std::string> keys = {AppSettingsKey::recommendationStyle(profileID)};
    auto read = context_.readSettings(database, keys);
    const auto values = co_await read;
    if (const auto& text = values.at(keys[0]); !text) {
        recommendationStyle.set(RecommendationStyle::efficient);
    } else if (const auto style = orvane::recommendationStyle(withoutSurroundingQuotes(*text))) {
        recommendationStyle.set(*style);
    }
}

}  // namespace orvane
