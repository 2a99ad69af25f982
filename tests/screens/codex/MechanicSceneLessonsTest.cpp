/*
 * Checks how a scene catalogue becomes a lookup from boss slug to lessons, and that a broken
 * bundled file gives an empty lookup instead of an error. The first test builds a catalogue in
 * memory; the second points the resource variable at a temporary folder.
 */
#include "screens/codex/MechanicSceneLessons.h"

#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <QWidget>

#include "screens/practice/MechanicScenePlayerView.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

MechanicScene lessonScene(std::string id, std::string boss) {
    MechanicScene scene;
    scene.id = std::move(id);
    scene.boss = std::move(boss);
    scene.title = "Title of " + scene.id;
    scene.sourceURL = "https://oldschool.runescape.wiki/w/TzTok-Jad";
    return scene;
}

TEST(MechanicSceneLessons, ABossGetsItsOwnScenesInFileOrderEachWithAPlayer) {
    MechanicSceneCatalog catalog;
    // Another boss's scene sits between the two wanted ones, so the test covers both filtering and
    // keeping the order.
    catalog.scenes = {lessonScene("jad-tells", "tztok-jad"), lessonScene("zulrah-forms", "zulrah"),
                      lessonScene("jad-healers", "tztok-jad")};
    const auto lessons = MechanicSceneLessons::over(catalog);

    const auto jad = lessons("tztok-jad");
    ASSERT_EQ(jad.size(), 2u);
    EXPECT_EQ(jad[0].id, "jad-tells");
    EXPECT_EQ(jad[1].id, "jad-healers");
    EXPECT_EQ(jad[0].title, "Title of jad-tells");
    QWidget parent;
    EXPECT_NE(dynamic_cast<MechanicScenePlayerView*>(jad[0].makePlayer(&parent)), nullptr);
    // Slugs are compared exactly, as the pack stores them.
    EXPECT_TRUE(lessons("TzTok-Jad").empty());
    EXPECT_TRUE(lessons("vorkath").empty());
}

TEST(MechanicSceneLessons, ACorruptBundledResourceGivesNoLessons) {
    testing::TempDirectory resources;
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before bundled() reads it.
    std::ofstream(resources.path() / "mechanic-scenes.json") << "{\"scenes\": [ {\"id\": 3 ";
    const QByteArray saved = qgetenv("ORVANE_RESOURCES");
    qputenv("ORVANE_RESOURCES", QByteArray::fromStdString(resources.path().string()));
    const auto lessons = MechanicSceneLessons::bundled();
    // The lookup is made before the variable is restored, so any reading it does still finds the
    // broken file.
    const auto jad = lessons("tztok-jad");
    if (saved.isEmpty()) {
        qunsetenv("ORVANE_RESOURCES");
    } else {
        qputenv("ORVANE_RESOURCES", saved);
    }
    EXPECT_TRUE(jad.empty());
}

}  // namespace
}  // namespace orvane
