/*
 * Checks a small typed settings store that can be backed by a JSON file. Each write or removal
 * reaches the file straight away, so a second store opened on the same path sees it without any
 * explicit save. Reads return an empty optional for a missing key or another type, and a change
 * signal carries the key of each write.
 */
#include "foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDirectory.h"

namespace orvane {
namespace {

TEST(UserDefaults, KeepsTypesAcrossReopen) {
    orvane::testing::TempDirectory dir;
    // The test does not create the config folder, so saving has to.
    const auto file = dir / "config/defaults.json";
    {
        UserDefaults defaults(file);
        defaults.setValue("orvane.menuBarExtra.enabled", false);
        defaults.setValue("orvane.miniPanel.width", 320.5);
        defaults.setValue("orvane.tab", "prices");
        EXPECT_TRUE(defaults.lastSaveSucceeded());
    }
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.boolValue("orvane.menuBarExtra.enabled"), false);
    EXPECT_EQ(reopened.doubleValue("orvane.miniPanel.width"), 320.5);
    EXPECT_EQ(reopened.stringValue("orvane.tab"), "prices");
    // A value read as another type is absent, never coerced.
    EXPECT_EQ(reopened.boolValue("orvane.tab"), std::nullopt);
    EXPECT_EQ(reopened.stringValue("orvane.menuBarExtra.enabled"), std::nullopt);
    reopened.remove("orvane.tab");
    // A fresh store reads the file while reopened is still alive, which shows that the removal was
    // not left for a destructor to write.
    EXPECT_EQ(UserDefaults(file).value("orvane.tab"), std::nullopt);
}

TEST(UserDefaults, DamagedFileStartsEmptyAndIsReplacedOnWrite) {
    orvane::testing::TempDirectory dir;
    const auto file = dir / "defaults.json";
    std::ofstream(file) << "{not json";
    UserDefaults defaults(file);
    EXPECT_EQ(defaults.value("anything"), std::nullopt);
    defaults.setValue("orvane.a", true);
    EXPECT_EQ(UserDefaults(file).boolValue("orvane.a"), true);
}

TEST(UserDefaults, SignalsEachWriteWithItsKeyAfterStoringIt) {
    UserDefaults defaults;
    std::vector<std::pair<std::string, std::optional<std::string>>> seen;
    const auto connection =
        defaults.changed().connect([&](const std::string& key) { seen.emplace_back(key, defaults.stringValue(key)); });
    defaults.setValue("orvane.tools.section", "watchlist");
    defaults.remove("orvane.tools.section");
    const decltype(seen) expected{{"orvane.tools.section", "watchlist"}, {"orvane.tools.section", std::nullopt}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace orvane
