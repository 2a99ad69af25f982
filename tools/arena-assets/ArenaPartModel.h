#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "ArenaModelDescription.h"

namespace orvane::arenaassets {

// Builds a low-poly model out of rigid parts (boxes and tapered boxes), each
// face one palette colour with its light baked in: tops lit, sides plain,
// fronts and backs a little darker, bottoms dark, since the arena draws its
// models unlit. Frames pose the parts (a rotation about each part's pivot and
// an offset, children following their parent) and become morph targets.
class ArenaPartModel {
public:
    using Colour = std::array<std::uint8_t, 3>;

    // How one part is turned and moved in a frame. Degrees, about X, then Y, then Z.
    struct PartPose {
        glm::vec3 rotationDegrees{0.0f};
        glm::vec3 offset{0.0f};
    };
    using Pose = std::map<int, PartPose>;

    ArenaPartModel(std::string name, std::vector<Colour> colours);

    // A part turning about `pivot`; a parent's pose carries it along. Returns its number.
    int part(glm::vec3 pivot, int parent = -1);
    // An axis-aligned box from `low` to `high`.
    void box(int part, glm::vec3 low, glm::vec3 high, int colour);
    // A box whose top face is scaled and shifted: bottom half-extents at `base`
    // (x, z), top half-extents `top` moved by `topShift`, `height` tall.
    void taper(int part, glm::vec3 base, glm::vec2 bottomHalf, glm::vec2 topHalf, float height, int colour,
               glm::vec3 topShift = glm::vec3(0.0f));

    // An upright prism with `sides` sides around `base`, a corner pointing along +X.
    void prism(int part, glm::vec3 base, float radius, int sides, float height, int colour);

    // Adds a posed copy of every vertex as a morph target; returns its number.
    int pose(const Pose& pose);
    void animation(std::string name, std::vector<std::pair<int, double>> framesInTicks);

    ArenaModelDescription description() const;

private:
    struct Part {
        glm::vec3 pivot;
        int parent;
    };
    void face(int part, const std::array<glm::vec3, 4>& corners, int colour, int shade);

    std::string name_;
    std::vector<Colour> colours_;
    std::vector<Part> parts_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec2> textureCoordinates_;
    std::vector<int> partOfVertex_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::vector<glm::vec3>> targets_;
    std::vector<AuthoredAnimation> animations_;
};

}  // namespace orvane::arenaassets
