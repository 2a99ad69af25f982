#pragma once

#include <coroutine>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/models/ArenaModelDefinition.h"
#include "arena/models/ArenaModelError.h"
#include "arena/models/ArenaModelLoader.h"
#include "arena/models/ArenaModelSource.h"
#include "arena/scene/RenderResourceFactory.h"
#include "foundation/Executor.h"
#include "foundation/Task.h"

namespace orvane {

// The one way the arena gets its models: by name, from "<name>.glb" in the
// first resource root that holds the models folder. Loaded definitions stay
// for the life of the cache; failures are never kept, so the next ask tries
// again. Everything but the decoding runs on the GUI thread (`main`), which is
// what lets concurrent asks share one load without locks. The application
// keeps one instance for the life of the process; askers' tasks must not
// outlive it.
class ArenaModelCache final : public ArenaModelSource {
public:
    static constexpr std::string_view modelsSubdirectory = "ArenaAssets/models";

    // `decode` stands in for the file decoder in tests.
    ArenaModelCache(std::vector<std::filesystem::path> resourceRoots, Executor& main, Executor& worker,
                    RenderResourceFactory& factory, ArenaModelLoader::Decode decode = {});
    ~ArenaModelCache() override;
    ArenaModelCache(const ArenaModelCache&) = delete;
    ArenaModelCache& operator=(const ArenaModelCache&) = delete;

    // Over the application's resources (ResourceLocator's roots).
    static std::unique_ptr<ArenaModelCache> overApplicationResources(Executor& main, Executor& worker,
                                                                     RenderResourceFactory& factory);

    // Fails with ArenaModelError.
    Task<ArenaModelDefinition> model(std::string name) override;
    // The loaded definition, else invalidModel "load completed without producing a definition".
    ArenaModelDefinition cachedDefinition(const std::string& name) const;
    // The model's file; fails with modelNotFound or assetsUnavailable.
    static std::filesystem::path resolveModelPath(const std::string& name,
                                                  const std::vector<std::filesystem::path>& resourceRoots,
                                                  std::string_view subdirectory);
    // Loads each distinct name in ascending order, one after another; the
    // errors by name (empty when every model is now cached).
    Task<std::map<std::string, ArenaModelError>> prewarm(std::vector<std::string> names);

private:
    struct Flight;
    struct Shared;
    class FlightAwaiter;

    static detail::DetachedTask runLoad(std::weak_ptr<Shared> shared, std::shared_ptr<Flight> flight, std::string name);

    std::shared_ptr<Shared> shared_;
};

}  // namespace orvane
