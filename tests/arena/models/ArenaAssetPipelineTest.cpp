/*
 * Runs the asset tool as a separate process and reads its output back through the model loader, so
 * writer and loader are checked against each other. Gear names come from the tool's own
 * descriptions and decide which files must be unanimated; the other files need a first track that
 * can play. A second test checks the writer's keyframe times directly.
 */
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "arena/models/ArenaModelLoader.h"
#include "support/ArenaAssetsTool.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/TempDirectory.h"

#include "ArenaCategoryGearModels.h"
#include "ArenaGearModels.h"
#include "ArenaGlbWriter.h"

namespace orvane {
namespace {

using testing::RecordingRenderResourceFactory;
using testing::TempDirectory;

// Runs the pipeline into a fresh folder and loads each file it wrote through the real loader.
TEST(ArenaAssetPipeline, WritesModelsThatLoadWithALoopingTrack) {
    TempDirectory out;
    // The paths are quoted for the shell that std::system starts, so a space in the temporary
    // folder does not split an argument.
    const std::string command =
        std::string("'") + testing::arenaAssetsToolPath() + "' --out '" + (out.path() / "models").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // Both gear lists go into one set, because a file on disk carries only its name and nothing
    // that marks it as gear.
    std::set<std::string> gear;
    for (const arenaassets::ArenaModelDescription& piece : arenaassets::ArenaGearModels::all()) {
        gear.insert(piece.name);
    }
    for (const arenaassets::ArenaModelDescription& piece : arenaassets::ArenaCategoryGearModels::all()) {
        gear.insert(piece.name);
    }
    // Names are collected for the checks after the loop. The loop sees only files that exist, so
    // it cannot notice a missing projectile.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out.path() / "models")) {
        ASSERT_EQ(entry.path().extension(), ".glb") << entry.path();
        const std::string name = entry.path().stem().string();
        names.insert(name);
        RecordingRenderResourceFactory factory;
        const ArenaModelDefinition definition =
            ArenaModelLoader::buildDefinition(ArenaModelLoader::decodeGeometry(entry.path(), name), factory);
        // The texture is required of gear too, so this check stands before the gear branch leaves
        // the iteration.
        EXPECT_NE(RecordingRenderResourceFactory::unlit(*definition.material).texture, nullptr) << name;
        if (gear.contains(name)) {
            EXPECT_TRUE(definition.animations.empty()) << name << ": gear hangs on the player unanimated";
            continue;
        }
        // An assertion that ends the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(definition.animations.empty()) << name;
        const ArenaAnimationTrack& track = definition.animations.front();
        EXPECT_GE(track.frames.size(), 2u) << name;
        for (const double ticks : track.frameDurationsTicks) {
            EXPECT_GT(ticks, 0) << name << ": a frame that is never drawn";
        }
    }
    EXPECT_TRUE(names.contains("jad-magic-projectile"));
    EXPECT_TRUE(names.contains("jad-ranged-projectile"));
}

// Each time is the end of its frame, the running sum of the durations at 0.6 per tick: 1.0 gives
// 0.6, another 0.5 gives 0.9 and another 2.0 gives 2.1. The first key therefore lies at 0.6 and
// not at 0.
TEST(ArenaAssetPipeline, NeverWritesAKeyframeAtZero) {
    const std::vector<float> times = arenaassets::ArenaGlbWriter::keyframeTimes({{0, 1.0}, {1, 0.5}, {2, 2.0}});
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.6f, 1e-6f);
    EXPECT_NEAR(times[1], 0.9f, 1e-6f);
    EXPECT_NEAR(times[2], 2.1f, 1e-6f);
}

}  // namespace
}  // namespace orvane
