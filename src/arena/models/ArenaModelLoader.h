#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arena/models/ArenaModelDefinition.h"
#include "arena/models/ArenaModelGeometry.h"
#include "arena/scene/RenderResourceFactory.h"
#include "foundation/Executor.h"
#include "foundation/Task.h"

namespace orvane {

// Turns a GLB model file into an ArenaModelDefinition in two halves: decoding
// (any thread, no shared state, a plain value out) and building the render
// resources (GUI thread). Errors are ArenaModelError, except that a render
// resource the factory refuses passes on its own error.
class ArenaModelLoader {
public:
    using Decode = std::function<ArenaModelGeometry(const std::filesystem::path&, const std::string&)>;

    // Decodes on `worker` (with `decode`, the file decoder unless a test gives
    // another), then builds on `main`, where the task resumes.
    static Task<ArenaModelDefinition> load(std::filesystem::path file, std::string name, Executor& worker,
                                           Executor& main, RenderResourceFactory& factory, Decode decode = {});

    static ArenaModelGeometry decodeGeometry(const std::filesystem::path& file, const std::string& name);
    // The same over a file's bytes (GLB, or glTF JSON with embedded buffers).
    static ArenaModelGeometry decodeGeometry(std::span<const std::uint8_t> bytes, const std::string& name);

    // A render resource the factory refuses fails as loadFailed with the factory's message.
    static ArenaModelDefinition buildDefinition(const ArenaModelGeometry& geometry, RenderResourceFactory& factory);
    static std::shared_ptr<const RenderMesh> makeMesh(const std::vector<glm::vec3>& positions,
                                                      const std::vector<glm::vec2>& textureCoordinates,
                                                      const std::vector<std::uint32_t>& indices,
                                                      RenderResourceFactory& factory);

    // Seconds per game tick, the unit of frame durations.
    static constexpr double secondsPerTick = 0.6;

private:
    struct DecodeWork;
    static ArenaModelDefinition buildResources(const ArenaModelGeometry& geometry, RenderResourceFactory& factory);
};

}  // namespace orvane
