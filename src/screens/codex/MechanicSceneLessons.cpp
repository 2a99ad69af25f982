/*
 * Turns a scene catalogue into functions that answer a boss slug with that boss's lessons,
 * filtered anew from all scenes on each call. Both entry points share the filter and differ in
 * where the catalogue comes from: one loads it on the first call, the other keeps the one it is
 * given.
 */
#include "screens/codex/MechanicSceneLessons.h"

#include <memory>
#include <optional>

#include "screens/practice/MechanicScenePlayerView.h"

namespace orvane {

namespace {

std::vector<CodexBossLesson> lessonsOfBoss(const MechanicSceneCatalog& catalog, const std::string& bossSlug) {
    std::vector<CodexBossLesson> lessons;
    for (const MechanicScene& scene : catalog.scenes) {
        if (scene.boss != bossSlug) {
            continue;
        }
        // The player maker holds its own copy of the scene, so it works after the catalogue is
        // gone.
        lessons.push_back({.id = scene.id,
                           .title = scene.title,
                           .summary = scene.summary,
                           .verification = scene.verification,
                           .sourceURL = scene.sourceURL,
                           .makePlayer = [scene](QWidget* parent) -> QWidget* {
                               return new MechanicScenePlayerView(scene, parent);
                           }});
    }
    return lessons;
}

}  // namespace

CodexBossLessons MechanicSceneLessons::bundled() {
    // The resource is immutable while the application runs: one read serves every sheet.
    auto catalog = std::make_shared<std::optional<MechanicSceneCatalog>>();
    // Copies of this function share the optional through the pointer, so a load by one serves them
    // all.
    return [catalog](const std::string& bossSlug) {
        if (!*catalog) {
            *catalog = MechanicSceneCatalog::loadBundled();
        }
        return lessonsOfBoss(**catalog, bossSlug);
    };
}

CodexBossLessons MechanicSceneLessons::over(MechanicSceneCatalog catalog) {
    return [catalog = std::move(catalog)](const std::string& bossSlug) { return lessonsOfBoss(catalog, bossSlug); };
}

}  // namespace orvane
