#pragma once

#include <cstdint>
#include <vector>

#include <tiny_gltf.h>

#include "ArenaModelDescription.h"

namespace orvane::arenaassets {

// Writes authored models as GLB with tinygltf's writer. `assemble` gives the
// glTF structure so a caller can alter it before `glb` serialises it.
class ArenaGlbWriter {
public:
    static tinygltf::Model assemble(const ArenaModelDescription& description);
    static std::vector<std::uint8_t> glb(const tinygltf::Model& model);
    static std::vector<std::uint8_t> glb(const ArenaModelDescription& description) {
        return glb(assemble(description));
    }
    // An RGBA image encoded as PNG.
    static std::vector<std::uint8_t> png(int width, int height, const std::vector<std::uint8_t>& rgba);

    // Keyframe times in seconds: each frame's keyframe sits at the end of its
    // own duration, so no keyframe falls at 0 (a keyframe at 0 is never drawn).
    static std::vector<float> keyframeTimes(const std::vector<AuthoredFrame>& frames);
};

}  // namespace orvane::arenaassets
