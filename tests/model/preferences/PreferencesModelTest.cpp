/*
 * Tests PreferencesModel on its own, over a player store that can be told to fail, a ProfilesModel
 * and separate user defaults. The tray switch is kept in both the defaults and the store, while
 * the recommendation style goes to the store under the active profile's id. A failed store write
 * is published as the context's companion issue and does not undo the new value. The last test
 * follows the switch through its two sources, first the defaults at construction and then the
 * store on load.
 */
#include "model/preferences/PreferencesModel.h"

#include <gtest/gtest.h>

#include "foundation/UserDefaults.h"
#include "model/profiles/ProfilesModel.h"
#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using testing::FaultyPlayerStore;
using testing::SubModelHarness;

// Key in the user defaults. The player store keeps the same switch under menu_bar_extra_enabled,
// so the tests look in both places.
constexpr const char* kTrayDefault = "orvane.menuBarExtra.enabled";

// Preferences over a store with one active profile "p1".
class PreferencesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Instant now = harness.clock->now();
        harness.store->createProfile(PlayerProfile{.id = "p1",
                                                   .name = "Alice",
                                                   .rsn = std::nullopt,
                                                   .accountType = AccountType::main,
                                                   .isActive = true,
                                                   .isArchived = false,
                                                   .createdAt = now,
                                                   .updatedAt = now});
        // The preferences find the active profile through this published list, not in the store,
        // so it has to be filled by hand.
        profiles.profiles.set(harness.store->fetchProfiles());
    }

    // The order of these members matters: each is initialised after those above it, and
    // preferences takes the context, the profiles and the defaults.
    SubModelHarness harness;
    ProfilesModel profiles{harness.context, {}};
    std::shared_ptr<UserDefaults> defaults = std::make_shared<UserDefaults>();
    PreferencesModel preferences{harness.context, profiles, defaults};
};

TEST_F(PreferencesModelTest, TraySwitchIsPublishedAndKeptInBothPlaces) {
    harness.run(preferences.setMenuBarExtraEnabled(false));
    EXPECT_FALSE(preferences.isMenuBarExtraEnabled());
    EXPECT_EQ(defaults->boolValue(kTrayDefault), false);
    EXPECT_EQ(harness.store->settingValue("menu_bar_extra_enabled"), "false");
    EXPECT_EQ(harness.context.companionIssue(), std::nullopt);
}

TEST_F(PreferencesModelTest, AFailedStoreWriteIsShownAndThePreferenceStillHolds) {
    // The failing call is chosen by its method name.
    harness.store->failing = {"setSettingValue"};
    harness.run(preferences.setMenuBarExtraEnabled(false));
    EXPECT_FALSE(preferences.isMenuBarExtraEnabled());
    EXPECT_EQ(defaults->boolValue(kTrayDefault), false);
    EXPECT_EQ(harness.context.companionIssue(), FaultyPlayerStore::failureText);

    // Clears the first failure; otherwise the last check would pass on the issue left by the tray
    // switch.
    harness.context.companionIssue.set(std::nullopt);
    harness.run(preferences.setRecommendationStyle(RecommendationStyle::ironman));
    EXPECT_EQ(preferences.recommendationStyle(), RecommendationStyle::ironman);
    EXPECT_EQ(harness.context.companionIssue(), FaultyPlayerStore::failureText);
}

TEST_F(PreferencesModelTest, StyleIsStoredForTheActiveProfileOnly) {
    harness.run(preferences.setRecommendationStyle(RecommendationStyle::relaxed));
    EXPECT_EQ(harness.store->settingValue("profile.p1.recommendation_style"), "\"relaxed\"");

    // Without an active profile nothing changes, not even the published style.
    profiles.profiles.set({});
    // Differs from the style already set, so a publish or a write that slipped through would show.
    harness.run(preferences.setRecommendationStyle(RecommendationStyle::profitable));
    EXPECT_EQ(preferences.recommendationStyle(), RecommendationStyle::relaxed);
    EXPECT_EQ(harness.store->settingValue("profile.p1.recommendation_style"), "\"relaxed\"");
}

TEST_F(PreferencesModelTest, TraySwitchStartsFromThePreferencesFileAndLoadsFromTheStore) {
    struct Case {
        // No value means that the key is not set in that place.
        std::optional<bool> inDefaults;
        std::optional<std::string> inStore;
        // Expected right after construction, before the store has been read.
        bool atStart;
        // Expected once loadMenuBarExtraSetting has read the store.
        bool afterLoad;
    };
    // With neither value set the switch is on. A stored true or false overrides the defaults on
    // load, so false in the defaults with a stored true starts off and ends on. Without a stored
    // text the start value remains.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, true, true},
        {false, std::nullopt, false, false},
        {false, "true", false, true},
        {true, "false", true, false},
        {true, "garbled", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inStore.value_or("(none)"));
        SubModelHarness fresh;
        auto freshDefaults = std::make_shared<UserDefaults>();
        if (c.inDefaults) {
            // Has to be set before the model below is constructed, because that is when the start
            // value is taken.
            freshDefaults->setValue(kTrayDefault, Json(*c.inDefaults));
        }
        if (c.inStore) {
            fresh.store->setSettingValue(*c.inStore, "menu_bar_extra_enabled");
        }
        // The switch does not belong to a profile, so an empty profile list will do.
        ProfilesModel noProfiles(fresh.context, {});
        PreferencesModel model(fresh.context, noProfiles, freshDefaults);
        EXPECT_EQ(model.isMenuBarExtraEnabled(), c.atStart);
        fresh.run(model.loadMenuBarExtraSetting(fresh.store));
        EXPECT_EQ(model.isMenuBarExtraEnabled(), c.afterLoad);
    }
}

}  // namespace
}  // namespace orvane
