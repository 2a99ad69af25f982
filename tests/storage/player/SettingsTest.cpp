/*
 * Checks that settings are stored as JSON text under a key, and that an unset key reads as
 * nullopt.
 */
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

using SettingsTest = testing::PlayerStoreTest;

TEST_F(SettingsTest, JsonTextByKey) {
    EXPECT_EQ(store->settingValue("menu_bar_extra_enabled"), std::nullopt);
    // The value comes first and the key second; both are strings, so swapped arguments would still
    // compile.
    store->setSettingValue("true", "menu_bar_extra_enabled");
    store->setSettingValue(R"("relaxed")", "profile.p1.recommendation_style");
    EXPECT_EQ(store->settingValue("menu_bar_extra_enabled"), "true");
    store->setSettingValue("false", "menu_bar_extra_enabled");
    EXPECT_EQ(store->settingValue("menu_bar_extra_enabled"), "false");
    EXPECT_EQ(store->settingValue("profile.p1.recommendation_style"), R"("relaxed")");
    // Three writes leave two rows, because the second write to a key replaces the first.
    EXPECT_EQ(query("SELECT COUNT(*) FROM app_setting"), std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace orvane
