#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ArenaGlbWriter.h"
#include "ArenaModelDescription.h"

namespace orvane::testing {

// Small models written with the pipeline's own GLB writer.
struct ArenaModelFixtures {
    // Three vertices with a two-colour palette, indices 0 1 2.
    static arenaassets::ArenaModelDescription triangle() {
        arenaassets::ArenaModelDescription model;
        model.name = "m";
        model.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        model.textureCoordinates = {{0.25f, 0.0f}, {0.75f, 0.5f}, {0.25f, 1.0f}};
        model.indices = {0, 1, 2};
        model.paletteWidth = 2;
        model.paletteHeight = 1;
        model.paletteRGBA = {255, 0, 0, 255, 0, 0, 255, 255};
        return model;
    }

    // A quad with `targets` morph targets (target t lifts every vertex by t + 1)
    // and one "idle" track showing each target for one tick.
    static arenaassets::ArenaModelDescription morphingQuad(int targets) {
        arenaassets::ArenaModelDescription model;
        model.name = "m";
        model.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        model.textureCoordinates = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        model.indices = {0, 1, 2, 0, 2, 3};
        arenaassets::AuthoredAnimation idle{"idle", {}};
        for (int t = 0; t < targets; ++t) {
            std::vector<glm::vec3> lifted;
            for (const glm::vec3& p : model.positions) {
                lifted.push_back(p + glm::vec3(0, 0, static_cast<float>(t + 1)));
            }
            model.targets.push_back(lifted);
            idle.frames.push_back({t, 1.0});
        }
        if (targets > 0) {
            model.animations.push_back(idle);
        }
        return model;
    }

    // Replaces the floats an accessor reads (same count) in the written buffer.
    static void overwriteFloats(tinygltf::Model& model, int accessorIndex, const std::vector<float>& values) {
        const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(accessorIndex)];
        const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
        std::memcpy(model.buffers[0].data.data() + view.byteOffset + accessor.byteOffset, values.data(),
                    values.size() * sizeof(float));
    }
};

}  // namespace orvane::testing
