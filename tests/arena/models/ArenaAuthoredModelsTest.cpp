/*
 * Checks the content of the generated models: which tracks the actors have, where they stand, and
 * whether gear is static and stays near the player's body. The asset tool runs once for the whole
 * suite and its folder is shared, while each test gets its own cache and executors. A test calls
 * load, which starts a coroutine on the cache and turns both manual executors until the work is
 * done. The bounds are then read from the rest mesh.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arena/models/ArenaModelCache.h"
#include "foundation/ManualExecutor.h"
#include "support/ArenaAssetsTool.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/TempDirectory.h"

#include "ArenaActorModels.h"
#include "features/practice/ArenaGearCatalog.h"

namespace orvane::arena_authored_models_tests {
namespace {

using testing::RecordingRenderResourceFactory;
using testing::TempDirectory;

// One of the two is filled when the load ends: the definition on success, the message on failure.
struct Loaded {
    std::optional<ArenaModelDefinition> definition;
    std::string error;
};

// The name is taken by value because the coroutine's frame keeps its own copy across the
// suspension. The cache and the result are held by reference and must outlive the task.
detail::DetachedTask loadInto(ArenaModelCache& cache, std::string name, Loaded& into) {
    try {
        into.definition = co_await cache.model(std::move(name));
    } catch (const std::exception& failure) {
        into.error = failure.what();
    }
}

// The pipeline's output, loaded through the application's own cache and loader.
class ArenaAuthoredModels : public ::testing::Test {
protected:
    // Run once per suite, since starting the tool for every test would repeat the same work. The
    // output goes to ArenaAssets/models below the folder because the cache is given the folder
    // itself as a root and looks for that path in it.
    static void SetUpTestSuite() {
        folder = new TempDirectory();
        const std::string command = std::string("'") + testing::arenaAssetsToolPath() + "' --out '" +
                                    (folder->path() / "ArenaAssets" / "models").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    // Drives the load to its end on the calling thread. After a failure it reports the error and
    // returns a default definition, so callers check the mesh or the animations before using them.
    ArenaModelDefinition load(const std::string& name) {
        Loaded loaded;
        loadInto(cache, name, loaded);
        // Work on one executor can queue work on the other, so both are turned until a full round
        // runs nothing. Stopping after a single round could leave the load half done.
        while (main.runUntilIdle() + worker.runUntilIdle() > 0) {
        }
        EXPECT_TRUE(loaded.definition.has_value()) << name << ": " << loaded.error;
        return loaded.definition.value_or(ArenaModelDefinition{});
    }
    static std::set<std::string> trackNames(const ArenaModelDefinition& definition) {
        std::set<std::string> names;
        for (const ArenaAnimationTrack& track : definition.animations) {
            names.insert(track.name);
        }
        return names;
    }

    // A pointer, so that the folder can be made and deleted with the suite and not with the
    // program's static objects.
    static inline TempDirectory* folder = nullptr;
    ManualExecutor main;
    ManualExecutor worker;
    RecordingRenderResourceFactory factory;
    // Declared last because it is built from the executors and the factory above it. Members are
    // destroyed in reverse order, so the cache also goes before them.
    ArenaModelCache cache{{folder->path()}, main, worker, factory};
};

TEST_F(ArenaAuthoredModels, ActorModelsHaveTheirTracks) {
    // The sets are compared for equality, so an added track fails the test just as a missing one
    // does, and this table has to change with the models.
    const struct {
        const char* name;
        std::set<std::string> tracks;
    } actors[] = {
        {"tztok-jad", {"idle", "walk", "windup", "attack", "attack-ranged", "attack-melee", "death"}},
        {"yt-hurkot", {"idle", "walk", "attack-melee", "death"}},
        {"player-base", {"idle", "walk"}},
        {"tzkal-zuk", {"idle", "windup", "attack", "death"}},
        {"zuk-shield", {"idle", "walk", "death"}},
        {"sol-heredit", {"idle", "walk", "windup", "attack", "attack-melee", "death"}},
        {"yt-mejkot", {"idle", "walk", "attack-melee", "death"}},
    };
    for (const auto& actor : actors) {
        const ArenaModelDefinition model = load(actor.name);
        EXPECT_EQ(trackNames(model), actor.tracks) << actor.name;
        for (const ArenaAnimationTrack& track : model.animations) {
            EXPECT_GE(track.frames.size(), 2u) << actor.name << " " << track.name;
            for (const ArenaFrame& frame : track.frames) {
                EXPECT_NE(frame.mesh, nullptr) << actor.name << " " << track.name;
                EXPECT_GT(frame.durationTicks, 0) << actor.name << " " << track.name;
            }
        }
        // Ends the test before the bounds are read through a null mesh.
        ASSERT_NE(model.restMesh, nullptr);
        const ArenaBox bounds = model.restMesh->localBounds();
        // Feet must be within 0.01 of the ground in the rest pose; the limits on x and z below
        // catch a model that has collapsed to a flat sheet or a line.
        EXPECT_NEAR(bounds.min.y, 0.0f, 0.01f) << actor.name << " stands on Y = 0";
        EXPECT_GT(bounds.extents().x, 0.1f) << actor.name;
        EXPECT_GT(bounds.extents().z, 0.1f) << actor.name;
    }
}

// The limits come from the player's own measurements plus a small margin, so they move along when
// the body is resized.
TEST_F(ArenaAuthoredModels, GearPiecesAreStaticAndFitThePlayer) {
    using Body = arenaassets::PlayerFrame;
    for (const char* name : {"masori-mask-f", "masori-body-f", "masori-chaps-f", "necklace-of-anguish",
                             "avas-assembler", "zaryte-vambraces", "pegasian-boots", "toxic-blowpipe"}) {
        const ArenaModelDefinition piece = load(name);
        ASSERT_NE(piece.restMesh, nullptr) << name;
        EXPECT_TRUE(piece.animations.empty()) << name;
        // Authored in the player's frame: never wider than the body or off its height.
        const ArenaBox bounds = piece.restMesh->localBounds();
        EXPECT_GE(bounds.min.x, -Body::armOuterX - 0.05f) << name;
        EXPECT_LE(bounds.max.x, Body::armOuterX + 0.05f) << name;
        EXPECT_GE(bounds.min.y, -0.01f) << name;
        EXPECT_LE(bounds.max.y, Body::headTopY + 0.15f) << name;
        EXPECT_GT(bounds.max.y, 0.0f) << name;
    }
}

// Covers each pairing of a material with an armour or weapon shape, with the model name built by
// the catalogue as it is for lookups here.
TEST_F(ArenaAuthoredModels, EveryStockGearPieceLoadsStaticAndNearThePlayer) {
    using Body = arenaassets::PlayerFrame;
    std::size_t count = 0;
    for (const auto& material : ArenaGearCatalog::materials) {
        // Both shape lists are copied into vectors of one type so that a single loop can run over
        // them, even if the lists differ in type or length.
        for (const auto& shapes : {std::vector<std::string_view>(ArenaGearCatalog::armourShapes.begin(),
                                                                 ArenaGearCatalog::armourShapes.end()),
                                   std::vector<std::string_view>(ArenaGearCatalog::weaponShapes.begin(),
                                                                 ArenaGearCatalog::weaponShapes.end())}) {
            for (const auto shape : shapes) {
                const std::string name = ArenaGearCatalog::modelName(shape, material.name);
                const ArenaModelDefinition piece = load(name);
                ASSERT_NE(piece.restMesh, nullptr) << name;
                EXPECT_TRUE(piece.animations.empty()) << name;
                const ArenaBox bounds = piece.restMesh->localBounds();
                EXPECT_GE(bounds.min.x, -Body::armOuterX - 0.2f) << name;
                // The margin is wider on the positive side, 0.3 against 0.2, so the check is not
                // symmetrical about the body.
                EXPECT_LE(bounds.max.x, Body::armOuterX + 0.3f) << name;
                EXPECT_GE(bounds.min.y, -0.01f) << name;
                EXPECT_LE(bounds.max.y, Body::headTopY + 0.15f) << name;
                ++count;
            }
        }
    }
    // Ties the number of pieces checked to the catalogue's sizes, so a shape or material skipped
    // by the loops would show.
    EXPECT_EQ(count, ArenaGearCatalog::materials.size() *
                         (ArenaGearCatalog::armourShapes.size() + ArenaGearCatalog::weaponShapes.size()));
}

// Two frames are the least that can show movement; a single frame would load but stand still.
TEST_F(ArenaAuthoredModels, ProjectileModelsLoop) {
    for (const char* name : {"jad-magic-projectile", "jad-ranged-projectile"}) {
        const ArenaModelDefinition model = load(name);
        ASSERT_FALSE(model.animations.empty()) << name;
        EXPECT_GE(model.animations.front().frames.size(), 2u) << name;
    }
}

}  // namespace
}  // namespace orvane::arena_authored_models_tests
