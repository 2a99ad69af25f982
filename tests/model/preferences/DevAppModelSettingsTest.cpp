/*
 * Checks that stored setting texts and changed switches reach the published state of a whole
 * DevAppModel. The two table tests write raw texts into the player store, run bootstrap so that
 * the loaders read them, and then call each case's check. The other tests switch profiles or
 * change a setting through the model, and compare the published value with what the player store
 * and the user defaults hold. Modes without the usual store or defaults are covered too.
 */
#include "foundation/Json.h"
#include "model/DevAppModel.h"

#include <gtest/gtest.h>

#include "records/settings/AppSettingsKey.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/sqlite/Connection.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::DevAppModelProfiles;
using testing::fetchResult;
using testing::makeProfile;

// ---- Settings loading ----

struct SettingsCase {
    // Shown by SCOPED_TRACE when a check of this case fails.
    const char* name;
    // Setting key to raw text, written to the store as it stands before bootstrap.
    std::map<std::string, std::string> stored;
    // Called after bootstrap with the case's own model.
    std::function<void(const DevAppModel&)> check;
};

TEST(DevAppModelSettings, LoadersReadStoredTextsExactly) {
    // A port that cannot be used gives the default 48631: 0 and 70000 are out of range, and a
    // leading space is not skipped, though +5000 does parse to 5000. The switches compare exact
    // lower-case words and fall back in opposite directions. The listener is off only for false,
    // so False leaves it on; a category is on only for true, so TRUE leaves the bank off.
    const std::vector<SettingsCase> cases = {
        {"port 0", {{"dink_listener_port", "0"}}, [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 48631); }},
        {"port 70000", {{"dink_listener_port", "70000"}}, [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 48631); }},
        {"port letters", {{"dink_listener_port", "abc"}}, [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 48631); }},
        {"port leading space",
         {{"dink_listener_port", " 5000"}},
         [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 48631); }},
        {"port plus sign", {{"dink_listener_port", "+5000"}}, [](auto& m) { EXPECT_EQ(m.dinkListenerPort(), 5000); }},
        {"listener False",
         {{"dink_listener_enabled", "False"}},
         [](auto& m) { EXPECT_TRUE(m.isDinkListenerEnabled()); }},
        {"listener false",
         {{"dink_listener_enabled", "false"}},
         [](auto& m) { EXPECT_FALSE(m.isDinkListenerEnabled()); }},
        {"media false",
         {{"dink_event_media_enabled", "false"}},
         [](auto& m) { EXPECT_FALSE(m.isDinkEventMediaEnabled()); }},
        {"category TRUE",
         {{"connect_category_bank_enabled", "TRUE"}},
         [](auto& m) { EXPECT_FALSE(m.connectBankEnabled()); }},
        {"category true",
         {{"connect_category_combat_telemetry_enabled", "true"}},
         [](auto& m) { EXPECT_TRUE(m.connectCombatTelemetryEnabled()); }},
        {"first event",
         {{"dink_first_event_received", "true"}},
         [](auto& m) { EXPECT_TRUE(m.hasReceivedFirstDinkEvent()); }},
        {"notifications off",
         {{"notifications_enabled", "false"}},
         [](auto& m) { EXPECT_FALSE(m.notifications().notificationsEnabled()); }},
        {"quiet hours as typed",
         {{"quiet_hours_start", "25:99"}, {"quiet_hours_end", "6:5"}},
         [](auto& m) {
             // Quiet hours are not checked as times of day: 25:99 and 6:5 come through unchanged.
             EXPECT_EQ(m.notifications().quietHoursStart(), "25:99");
             EXPECT_EQ(m.notifications().quietHoursEnd(), "6:5");
         }},
        {"quiet hours null or empty",
         {{"quiet_hours_start", "null"}, {"quiet_hours_end", ""}},
         [](auto& m) {
             // Neither stored text replaces a default here, so the hours are 22:00 and 07:00.
             EXPECT_EQ(m.notifications().quietHoursStart(), "22:00");
             EXPECT_EQ(m.notifications().quietHoursEnd(), "07:00");
         }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // A new harness for each case keeps the texts stored by one case out of the next.
        DevAppModelHarness harness;
        auto model = harness.makeModel();
        for (const auto& [key, value] : entry.stored) {
            // The value comes first and the key second. Both are strings, so swapped arguments
            // would still compile.
            model->playerDatabase()->setSettingValue(value, key);
        }
        // The texts are read during bootstrap, so they have to be in the store by now.
        harness.run(model->bootstrap());
        entry.check(*model);
    }
}

TEST(DevAppModelSettings, ProfileSettingsNeedAnActiveProfile) {
    // The style key contains the profile id, as in profile.p1.recommendation_style, so each case
    // first creates p1 as the active profile. A style may be stored with or without JSON quotes,
    // but its letter case counts: relaxed is recognised, while Relaxed leaves the default,
    // efficient. The menu bar key has no profile id in it.
    const std::vector<SettingsCase> cases = {
        {"style JSON-quoted",
         {{"profile.p1.recommendation_style", "\"relaxed\""}},
         [](auto& m) { EXPECT_EQ(m.preferences().recommendationStyle(), RecommendationStyle::relaxed); }},
        {"style bare",
         {{"profile.p1.recommendation_style", "low-attention"}},
         [](auto& m) { EXPECT_EQ(m.preferences().recommendationStyle(), RecommendationStyle::lowAttention); }},
        {"style capitalised",
         {{"profile.p1.recommendation_style", "\"Relaxed\""}},
         [](auto& m) { EXPECT_EQ(m.preferences().recommendationStyle(), RecommendationStyle::efficient); }},
        {"menu bar off",
         {{"menu_bar_extra_enabled", "false"}},
         [](auto& m) { EXPECT_FALSE(m.preferences().isMenuBarExtraEnabled()); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        DevAppModelHarness harness;
        auto model = harness.makeModel();
        model->playerDatabase()->createProfile(
            makeProfile("p1", std::nullopt, AccountType::main, true, DevAppModelHarness::startTime()));
        for (const auto& [key, value] : entry.stored) {
            model->playerDatabase()->setSettingValue(value, key);
        }
        harness.run(model->bootstrap());
        entry.check(*model);
    }
}

// An unrecognised style does not reset the published value to the default. It leaves the value
// alone, so after the switch from a to b the model still shows ironman, which was loaded for a.
TEST(DevAppModelSettings, UnknownStyleKeepsThePreviousProfilesStyle) {
    DevAppModelHarness harness;
    auto model = harness.makeModel();
    const auto t = DevAppModelHarness::startTime();
    auto& store = *model->playerDatabase();
    // Both profiles are stored before bootstrap. Only a is active, so its style is the one loaded
    // at start-up.
    store.createProfile(makeProfile("b", std::nullopt, AccountType::main, false, t));
    store.createProfile(makeProfile("a", std::nullopt, AccountType::main, true, t + 1s));
    store.setSettingValue("\"ironman\"", "profile.a.recommendation_style");
    store.setSettingValue("\"Relaxed\"", "profile.b.recommendation_style");
    harness.run(model->bootstrap());
    // Confirms that the style of a was loaded, so that the last check can show it was kept.
    ASSERT_EQ(model->preferences().recommendationStyle(), RecommendationStyle::ironman);
    harness.run(model->switchProfile("b"));
    EXPECT_EQ(model->preferences().recommendationStyle(), RecommendationStyle::ironman);
}

TEST_F(DevAppModelProfiles, RecommendationStyleIsStoredAsAJSONString) {
    // The key needs a profile id and no profile exists yet, so the published style stays at its
    // default.
    harness.run(model->setRecommendationStyle(RecommendationStyle::relaxed));
    EXPECT_EQ(model->preferences().recommendationStyle(), RecommendationStyle::efficient);  // no active profile

    harness.run(model->createProfile("A", std::nullopt, AccountType::main));
    // The first profile created becomes the active one, so the id can be dereferenced here.
    const auto id = *model->activeProfileID();
    harness.run(model->setRecommendationStyle(RecommendationStyle::lowAttention));
    EXPECT_EQ(model->preferences().recommendationStyle(), RecommendationStyle::lowAttention);
    // The quotation marks are part of the stored text, unlike the menu bar switch, which is stored
    // as a bare false.
    EXPECT_EQ(store().settingValue("profile." + id + ".recommendation_style"), "\"low-attention\"");
}

TEST(DevAppModelSwitches, MenuBarSwitchWithoutAStoreStillUpdatesTheDefault) {
    DevAppModelHarness harness;
    // The testHost mode has no player store, which leaves the user defaults as the place where the
    // switch is kept.
    auto model = harness.makeModel(DevAppModelMode::testHost);
    harness.run(model->setMenuBarExtraEnabled(false));
    EXPECT_FALSE(model->preferences().isMenuBarExtraEnabled());
    EXPECT_EQ(harness.userDefaults->boolValue("orvane.menuBarExtra.enabled"), false);
}

TEST(DevAppModelSwitches, PreviewKeepsPreferencesInMemory) {
    DevAppModelHarness harness;
    // Starts as true, so that a write from the preview reaching these defaults would show up as a
    // change.
    harness.userDefaults->setValue("orvane.menuBarExtra.enabled", Json(true));
    auto model = harness.makeModel(DevAppModelMode::preview);
    harness.run(model->setMenuBarExtraEnabled(false));
    // Never set in the harness's defaults, so finding it there later would mean that the preview
    // had written to them.
    model->userDefaults()->setValue("palette.recent", Json("from the preview"));

    EXPECT_FALSE(model->preferences().isMenuBarExtraEnabled());
    // Compares the two handles, not their contents: the preview works on a defaults object of its
    // own.
    EXPECT_NE(model->userDefaults(), harness.userDefaults);
    // The user's own preferences are untouched.
    EXPECT_EQ(harness.userDefaults->boolValue("orvane.menuBarExtra.enabled"), true);
    EXPECT_EQ(harness.userDefaults->value("palette.recent"), std::nullopt);
}

TEST_F(DevAppModelProfiles, MenuBarSwitchWritesBothStores) {
    harness.run(model->setMenuBarExtraEnabled(false));
    // The player store keeps the switch as text, the user defaults as a boolean.
    EXPECT_EQ(store().settingValue("menu_bar_extra_enabled"), "false");
    EXPECT_EQ(harness.userDefaults->boolValue("orvane.menuBarExtra.enabled"), false);
}

}  // namespace
}  // namespace orvane
