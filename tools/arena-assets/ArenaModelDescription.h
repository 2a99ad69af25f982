#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace orvane::arenaassets {

// One frame of an authored animation: the morph target it shows and for how long.
struct AuthoredFrame {
    int target = 0;
    double durationTicks = 1;
};

struct AuthoredAnimation {
    std::string name;  // empty writes an animation without a name
    std::vector<AuthoredFrame> frames;
};

// A model as this project authors it: a low-poly mesh, one complete set of
// positions per animation frame (written as morph targets), a palette image
// and weights animations. Texture coordinates follow the file's convention
// (V down from the image's top row).
struct ArenaModelDescription {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> textureCoordinates;    // empty writes no TEXCOORD_0
    std::vector<std::uint32_t> indices;           // empty writes no index accessor
    int indexComponentType = 5123;                // UNSIGNED_SHORT
    std::vector<std::vector<glm::vec3>> targets;  // absolute positions per morph target
    // Palette: RGBA rows top first; no pixels writes no material.
    int paletteWidth = 0;
    int paletteHeight = 0;
    std::vector<std::uint8_t> paletteRGBA;
    int wrapS = 33071;  // clamp to edge
    int wrapT = 33071;
    std::vector<AuthoredAnimation> animations;
};

}  // namespace orvane::arenaassets
