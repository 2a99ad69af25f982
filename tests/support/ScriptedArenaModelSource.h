#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "arena/models/ArenaModelError.h"
#include "arena/models/ArenaModelSource.h"
#include "arena/scene/RenderResourceFactory.h"
#include "foundation/Executor.h"
#include "foundation/Task.h"

namespace orvane::testing {

// A model source whose answers arrive when the test drains `main`: the
// models it holds load, every other name fails as not found. Counts the asks.
class ScriptedArenaModelSource final : public ArenaModelSource {
public:
    explicit ScriptedArenaModelSource(Executor& main) : main_(main) {}

    std::map<std::string, ArenaModelDefinition> models;
    std::map<std::string, int> asks;

    Task<ArenaModelDefinition> model(std::string name) override {
        ++asks[name];
        co_await resumeOn(main_);
        const auto found = models.find(name);
        if (found == models.end()) {
            throw ArenaModelError::modelNotFound(name, "the scripted models");
        }
        co_return found->second;
    }

    // A model whose rest mesh is a box of `size` (centred on the origin) and
    // whose tracks each have one distinct box mesh per frame duration.
    static ArenaModelDefinition boxModel(RenderResourceFactory& factory, const std::string& name, glm::vec3 size,
                                         const std::vector<std::pair<std::string, std::vector<double>>>& tracks = {}) {
        ArenaModelDefinition definition;
        definition.name = name;
        definition.restMesh = factory.makeBox(size);
        definition.material = factory.makeUnlitMaterial({});
        for (const auto& [trackName, durations] : tracks) {
            ArenaAnimationTrack track{trackName, {}, durations, 0};
            for (const double ticks : durations) {
                track.frames.push_back({factory.makeBox(size), ticks, 0});
                track.totalDurationTicks += ticks;
            }
            definition.animations.push_back(std::move(track));
        }
        return definition;
    }

private:
    Executor& main_;
};

}  // namespace orvane::testing
