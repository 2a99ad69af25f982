#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/models/ArenaAnimationTrack.h"
#include "arena/scene/RenderMaterial.h"
#include "arena/scene/RenderMesh.h"

namespace orvane {

// A loaded model. Copies share the mesh and texture resources, so handing one out costs nothing.
struct ArenaModelDefinition {
    std::string name;
    std::shared_ptr<const RenderMaterial> material;
    std::shared_ptr<const RenderMesh> restMesh;
    std::vector<ArenaAnimationTrack> animations;

    // The first track with this name, or null.
    const ArenaAnimationTrack* track(std::string_view trackName) const {
        for (const ArenaAnimationTrack& candidate : animations) {
            if (candidate.name == trackName) {
                return &candidate;
            }
        }
        return nullptr;
    }

    bool operator==(const ArenaModelDefinition&) const = default;
};

}  // namespace orvane
