/*
 * Finds models by name, runs one load per name at a time and hands out copies of the stored
 * definitions. The first ask for a name records a Flight and starts runLoad; asks that come while
 * it runs wait on the same Flight through FlightAwaiter. When the load ends, runLoad stores the
 * definition or the error, marks the Flight done and posts the waiters to the main executor, where
 * they read the result through cachedDefinition. The first asker then removes the Flight, so a
 * failed name can be loaded afresh.
 */
#include "arena/models/ArenaModelCache.h"

#include <algorithm>
#include <utility>

#include "foundation/ResourceLocator.h"

namespace orvane {

// One running load and the askers waiting for it.
struct ArenaModelCache::Flight {
    bool done = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
};

// What a running load needs; it holds this weakly, so a load that ends after
// the cache is gone stores nothing.
struct ArenaModelCache::Shared {
    std::vector<std::filesystem::path> resourceRoots;
    // The executors and the factory are borrowed and must outlive both the cache and any load
    // still running.
    Executor& main;
    Executor& worker;
    RenderResourceFactory& factory;
    ArenaModelLoader::Decode decode;
    std::map<std::string, ArenaModelDefinition> loadedDefinitions;
    std::map<std::string, std::shared_ptr<Flight>> inFlightLoads;
};

class ArenaModelCache::FlightAwaiter {
public:
    explicit FlightAwaiter(std::shared_ptr<Flight> flight) : flight_(std::move(flight)) {}
    bool await_ready() const noexcept { return flight_->done; }
    void await_suspend(std::coroutine_handle<> handle) { flight_->waiters.push_back(handle); }
    void await_resume() const {
        if (flight_->error) {
            std::rethrow_exception(flight_->error);
        }
    }

private:
    // Keeps the Flight alive while the asker waits, even after it is erased from inFlightLoads.
    std::shared_ptr<Flight> flight_;
};

ArenaModelCache::ArenaModelCache(std::vector<std::filesystem::path> resourceRoots, Executor& main, Executor& worker,
                                 RenderResourceFactory& factory, ArenaModelLoader::Decode decode)
    : shared_(std::make_shared<Shared>(
          Shared{std::move(resourceRoots), main, worker, factory, std::move(decode), {}, {}})) {}

ArenaModelCache::~ArenaModelCache() = default;

std::unique_ptr<ArenaModelCache> ArenaModelCache::overApplicationResources(Executor& main, Executor& worker,
                                                                           RenderResourceFactory& factory) {
    // No decode is given, so the loader falls back to its own file decoder.
    return std::make_unique<ArenaModelCache>(ResourceLocator::searchRoots(), main, worker, factory);
}

std::filesystem::path ArenaModelCache::resolveModelPath(const std::string& name,
                                                        const std::vector<std::filesystem::path>& resourceRoots,
                                                        std::string_view subdirectory) {
    std::error_code ignored;
    for (const std::filesystem::path& root : resourceRoots) {
        const std::filesystem::path folder = root / subdirectory;
        if (!std::filesystem::exists(folder, ignored)) {
            continue;
        }
        // A name is a file name inside the folder, never a path out of it.
        const bool plainName = !name.empty() && name != "." && name != ".." &&
                               name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
        const std::filesystem::path file = folder / (name + ".glb");
        if (plainName && std::filesystem::is_regular_file(file, ignored)) {
            return file;
        }
        // The first root that has the folder decides: a file missing there is an error, even when
        // a later root holds it. A name such as "../orc" ends here too, because its slash makes
        // plainName false.
        throw ArenaModelError::modelNotFound(name, folder.string());
    }
    throw ArenaModelError::assetsUnavailable(
        "the '" + std::string(subdirectory) +
        "' folder is not among the application's resources \u2014 run the arena asset pipeline (make arena-assets) "
        "to generate it");
}

detail::DetachedTask ArenaModelCache::runLoad(std::weak_ptr<Shared> weak, std::shared_ptr<Flight> flight,
                                              std::string name) {
    std::shared_ptr<Shared> shared = weak.lock();
    // Taken while shared is held, because it is used after the cache may be gone. It refers to the
    // executor itself, not to a part of Shared.
    Executor& main = shared->main;
    try {
        // Inside the try, so that a missing file reaches the waiters through flight->error just as
        // a failed decode does.
        std::filesystem::path file = resolveModelPath(name, shared->resourceRoots, modelsSubdirectory);
        Task<ArenaModelDefinition> load = ArenaModelLoader::load(std::move(file), name, shared->worker, shared->main,
                                                                 shared->factory, shared->decode);
        shared.reset();  // the cache may go while the file decodes
        ArenaModelDefinition definition = co_await std::move(load);
        if (std::shared_ptr<Shared> still = weak.lock()) {
            still->loadedDefinitions.insert_or_assign(name, std::move(definition));
        }
    } catch (...) {
        flight->error = std::current_exception();
    }
    flight->done = true;
    for (const std::coroutine_handle<> waiter : std::exchange(flight->waiters, {})) {
        main.post([waiter] { waiter.resume(); });
    }
}

Task<ArenaModelDefinition> ArenaModelCache::model(std::string name) {
    // No suspension between the look-ups and recording a new load, so two
    // asks that meet while a load runs always share it.
    const auto loaded = shared_->loadedDefinitions.find(name);
    if (loaded != shared_->loadedDefinitions.end()) {
        co_return loaded->second;
    }
    const auto running = shared_->inFlightLoads.find(name);
    if (running != shared_->inFlightLoads.end()) {
        const std::shared_ptr<Flight> joined = running->second;
        co_await FlightAwaiter(joined);
        // A failed load has already been rethrown by await_resume, so the definition is expected
        // to be stored by now.
        co_return cachedDefinition(name);
    }
    const auto flight = std::make_shared<Flight>();
    shared_->inFlightLoads.emplace(name, flight);
    runLoad(shared_, flight, name);
    // The error is held until the Flight is erased; rethrowing at once would leave the failed
    // Flight in place and give its old error to later asks.
    std::exception_ptr error;
    try {
        co_await FlightAwaiter(flight);
    } catch (...) {
        error = std::current_exception();
    }
    const auto entry = shared_->inFlightLoads.find(name);
    // Erases its own Flight only, not another that may stand under the same name.
    if (entry != shared_->inFlightLoads.end() && entry->second == flight) {
        shared_->inFlightLoads.erase(entry);
    }
    if (error) {
        std::rethrow_exception(error);
    }
    co_return cachedDefinition(name);
}

ArenaModelDefinition ArenaModelCache::cachedDefinition(const std::string& name) const {
    const auto loaded = shared_->loadedDefinitions.find(name);
    if (loaded == shared_->loadedDefinitions.end()) {
        throw ArenaModelError::invalidModel(name, "load completed without producing a definition");
    }
    return loaded->second;
}

Task<std::map<std::string, ArenaModelError>> ArenaModelCache::prewarm(std::vector<std::string> names) {
    // std::unique drops only equal neighbours, so the names are sorted first: {b, a, b} becomes
    // {a, b}.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::map<std::string, ArenaModelError> errors;
    for (const std::string& name : names) {
        // ArenaModelError is itself a std::exception, so it must be caught first to keep its kind;
        // the second handler would turn it into loadFailed. Either way the loop goes on to the
        // next name.
        try {
            (void)co_await model(name);
        } catch (const ArenaModelError& failure) {
            errors.insert_or_assign(name, failure);
        } catch (const std::exception& failure) {
            errors.insert_or_assign(name, ArenaModelError::loadFailed(name, failure.what()));
        }
    }
    co_return errors;
}

}  // namespace orvane
