/*
 * Checks how the model cache shares, keeps and refuses loads, and on which thread each part of a
 * load runs. Tests start small coroutines that store the outcome in a local object, then turn the
 * manual executors by hand, so overlapping loads can be arranged without timing. An injected
 * decoder counts its calls and stands in for real file contents. The last test uses a real thread
 * pool and the real decoder instead, with the test thread still running the main executor.
 */
#include "arena/models/ArenaModelCache.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "support/ArenaModelFixtures.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/TempDirectory.h"

namespace orvane::arena_cache_tests {
namespace {

using Cache = ::orvane::ArenaModelCache;
using testing::ArenaModelFixtures;
using testing::RecordingRenderResourceFactory;
using testing::TempDirectory;

// The outcome of one ask, filled in when its task ends.
struct Asked {
    // Before the task ends neither optional is set; afterwards one holds the result, and done
    // tells a finished ask from a waiting one.
    std::optional<ArenaModelDefinition> definition;
    std::optional<ArenaModelError> error;
    bool done = false;
};

// Runs inside the call until its first suspension, so an ask that needs no waiting is finished
// when this returns. The cache and the result are references and must live until done is set.
detail::DetachedTask ask(Cache& cache, std::string name, Asked& into) {
    try {
        into.definition = co_await cache.model(std::move(name));
    } catch (const ArenaModelError& error) {
        into.error = error;
    }
    into.done = true;
}

class ArenaModelCache : public ::testing::Test {
protected:
    ArenaModelCache() { std::filesystem::create_directories(models()); }

    std::filesystem::path models() const { return resources.path() / "ArenaAssets" / "models"; }
    // The file has to exist although its bytes are never read: a name without a file fails before
    // the decoder is called.
    void writeModel(const std::string& name) const {
        std::ofstream(models() / (name + ".glb")) << "stand-in bytes; the injected decoder ignores them";
    }
    // A decoder that counts its calls and gives a triangle named after the model.
    Cache makeCache(std::vector<std::filesystem::path> roots) {
        // The decoder captures the fixture to count its calls, so the cache must not outlive it.
        // The cache is built directly in the caller's variable.
        return Cache(std::move(roots), main, worker, factory,
                     [this](const std::filesystem::path&, const std::string& name) {
                         ++decodes;
                         decodedNames.push_back(name);
                         ArenaModelGeometry geometry;
                         geometry.name = name;
                         geometry.basePositions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
                         geometry.triangleIndices = {0, 1, 2};
                         return geometry;
                     });
    }
    // Loads pass between the two executors, so both are turned until a round in which neither had
    // anything to run.
    void runAll() {
        while (main.runUntilIdle() + worker.runUntilIdle() > 0) {
        }
    }

    TempDirectory resources;
    ManualExecutor main;
    ManualExecutor worker;
    RecordingRenderResourceFactory factory;
    int decodes = 0;
    std::vector<std::string> decodedNames;
};

// Both asks are made before any executor is turned, so the second arrives while the first load is
// still open. One decode and equal mesh and material pointers show that they got the same
// resources, not equal copies.
TEST_F(ArenaModelCache, OverlappingAsksShareOneLoad) {
    writeModel("jad");
    Cache cache = makeCache({resources.path()});
    Asked first;
    Asked second;
    ask(cache, "jad", first);
    ask(cache, "jad", second);  // before the first load ends
    runAll();
    ASSERT_TRUE(first.definition && second.definition);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(first.definition->restMesh, second.definition->restMesh);
    EXPECT_EQ(first.definition->material, second.definition->material);

    // A loaded name starts no work: it is answered at once.
    Asked third;
    ask(cache, "jad", third);
    // Checked without turning an executor: the ask has to finish within its own call.
    EXPECT_TRUE(third.done);
    EXPECT_EQ(main.pendingCount() + worker.pendingCount(), 0u);
    EXPECT_EQ(third.definition->restMesh, first.definition->restMesh);
    EXPECT_EQ(cache.cachedDefinition("jad").restMesh, first.definition->restMesh);
}

// Two asks fail while the file is absent, and a third, made after it is written, succeeds on the
// same cache. The count of one decode shows that the failed asks never reached the decoder.
TEST_F(ArenaModelCache, FailuresAreNeverKept) {
    Cache cache = makeCache({resources.path()});
    Asked first;
    ask(cache, "zuk", first);
    runAll();
    ASSERT_TRUE(first.error);
    EXPECT_EQ(first.error->kind(), ArenaModelError::Kind::modelNotFound);
    EXPECT_EQ(first.error->errorDescription(), "Arena model 'zuk' was not found in " + models().string() + ".");

    // The second ask looks for the file again and finds it now.
    Asked again;
    ask(cache, "zuk", again);
    runAll();
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.error->kind(), ArenaModelError::Kind::modelNotFound);
    writeModel("zuk");
    Asked found;
    ask(cache, "zuk", found);
    runAll();
    EXPECT_TRUE(found.definition);
    EXPECT_EQ(decodes, 1);

    // This lookup does not load anything. For a name that was never loaded it throws at once, with
    // the invalid-model error and not the not-found one.
    try {
        (void)cache.cachedDefinition("jad");
        FAIL() << "nothing was loaded under jad";
    } catch (const ArenaModelError& error) {
        EXPECT_STREQ(error.what(), "Arena model 'jad' is invalid: load completed without producing a definition");
    }
}

// "../secret" would lead to a file that really exists one level above the models folder. Getting
// not-found for it shows that the name itself is refused, not that the file is missing.
TEST_F(ArenaModelCache, NamesThatAreNotPlainFileNamesAreNotFound) {
    std::filesystem::create_directories(resources.path() / "ArenaAssets");
    std::ofstream(resources.path() / "ArenaAssets" / "secret.glb") << "outside the models folder";
    Cache cache = makeCache({resources.path()});
    for (const std::string name : {"../secret", "", "..", "a/b"}) {
        Asked asked;
        ask(cache, name, asked);
        runAll();
        ASSERT_TRUE(asked.error) << name;
        EXPECT_EQ(asked.error->kind(), ArenaModelError::Kind::modelNotFound) << name;
    }
    // None of the names may get as far as the decoder.
    EXPECT_EQ(decodes, 0);
}

// A missing folder is a different error from a missing model: the message names the folder and the
// command that generates it, not the model asked for.
TEST_F(ArenaModelCache, WithoutTheModelsFolderAssetsAreUnavailable) {
    TempDirectory bare;
    Cache cache = makeCache({bare.path()});
    Asked asked;
    ask(cache, "jad", asked);
    runAll();
    ASSERT_TRUE(asked.error);
    EXPECT_EQ(asked.error->errorDescription(),
              "Arena assets are unavailable: the 'ArenaAssets/models' folder is not among the application's "
              "resources \u2014 run the arena asset pipeline (make arena-assets) to generate it");

    // The first root that has the folder is the one searched.
    writeModel("jad");
    // The bare root comes first and has no models folder, so the search has to pass over it and
    // use the second root.
    Cache layered = makeCache({bare.path(), resources.path()});
    Asked found;
    ask(layered, "jad", found);
    runAll();
    EXPECT_TRUE(found.definition);
}

// The optional is set only when the whole prewarm is over, so an empty one means it is still
// running. Errors come back as a map from model name to error.
detail::DetachedTask prewarmInto(Cache& cache, std::vector<std::string> names,
                                 std::optional<std::map<std::string, ArenaModelError>>& into) {
    into = co_await cache.prewarm(std::move(names));
}

// The order is by name, not by request: {"b", "a", "b"} is decoded as a, then b, with the repeated
// b loaded once.
TEST_F(ArenaModelCache, PrewarmLoadsDistinctNamesInOrderOneAtATime) {
    writeModel("a");
    writeModel("b");
    Cache cache = makeCache({resources.path()});
    std::optional<std::map<std::string, ArenaModelError>> errors;
    prewarmInto(cache, {"b", "a", "b"}, errors);
    // One load at a time: the worker never holds more than one decode.
    while (!errors) {
        // Checked before each round, since a prewarm that started its loads together would queue
        // two decodes here.
        EXPECT_LE(worker.pendingCount(), 1u);
        // Leaves the loop when nothing is left to run, so a stuck prewarm fails at the assertion
        // below and does not hang the test.
        if (main.runUntilIdle() + worker.runUntilIdle() == 0) {
            break;
        }
    }
    ASSERT_TRUE(errors);
    EXPECT_TRUE(errors->empty());
    EXPECT_EQ(decodedNames, (std::vector<std::string>{"a", "b"}));

    std::filesystem::remove(models() / "b.glb");
    // A new cache is needed because the first one already holds b and would not look for the
    // deleted file.
    Cache fresh = makeCache({resources.path()});
    prewarmInto(fresh, {"b", "a"}, errors);
    runAll();
    ASSERT_TRUE(errors);
    // The variable still held the empty map of the first prewarm, so a size of one shows that the
    // second result replaced it. The failed load is reported under its name and a is still cached.
    ASSERT_EQ(errors->size(), 1u);
    EXPECT_EQ(errors->at("b").kind(), ArenaModelError::Kind::modelNotFound);
    EXPECT_NO_THROW((void)fresh.cachedDefinition("a"));

    // Cleared first, so that a value found afterwards can only come from this call.
    errors.reset();
    prewarmInto(fresh, {}, errors);
    ASSERT_TRUE(errors);  // at once, with nothing run
    EXPECT_TRUE(errors->empty());
}

// The real decoder runs here, so the file must hold a valid model and not the placeholder text of
// the other tests.
TEST_F(ArenaModelCache, DecodesOffTheGuiThreadAndBuildsOnIt) {
    const std::vector<std::uint8_t> glb = arenaassets::ArenaGlbWriter::glb(ArenaModelFixtures::triangle());
    std::ofstream(resources.path() / "ArenaAssets" / "models" / "jad.glb", std::ios::binary)
        .write(reinterpret_cast<const char*>(glb.data()), static_cast<std::streamsize>(glb.size()));

    // The test's own thread plays the GUI thread (`main`); decoding goes to a real pool.
    ThreadPoolExecutor pool(2);
    // Starts as true, so the test passes only if the decoder ran and found itself on another
    // thread. It is atomic because a pool thread writes it and the test thread reads it.
    std::atomic<bool> decodedOnGuiThread{true};
    const std::thread::id guiThread = std::this_thread::get_id();
    // The pool and the captured variables are declared before the cache, so they are still alive
    // when it is destroyed.
    Cache cache({resources.path()}, main, pool, factory,
                [&](const std::filesystem::path& file, const std::string& name) {
                    decodedOnGuiThread = std::this_thread::get_id() == guiThread;
                    return ArenaModelLoader::decodeGeometry(file, name);
                });
    Asked asked;
    ask(cache, "jad", asked);
    // The main executor runs only when turned here, so the part of the load queued on it waits for
    // this loop. When nothing is queued the thread yields, to let the pool get on with decoding.
    while (!asked.done) {
        if (main.runUntilIdle() == 0) {
            std::this_thread::yield();
        }
    }
    ASSERT_TRUE(asked.definition) << (asked.error ? asked.error->what() : "");
    EXPECT_FALSE(decodedOnGuiThread);
    // One triangle model in its rest pose needs one mesh, so a second would mean that something
    // was built twice.
    EXPECT_EQ(factory.meshesMade, 1);
}

}  // namespace
}  // namespace orvane::arena_cache_tests
