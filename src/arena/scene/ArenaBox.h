#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace orvane {

// An axis-aligned box, in whatever space its owner says.
struct ArenaBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    // A box of the given size around the origin.
    static ArenaBox centred(glm::vec3 size);

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return max - min; }
    // The smallest box holding both.
    ArenaBox merged(const ArenaBox& other) const;
    // The box around this box's eight corners taken through the matrix.
    ArenaBox transformed(const glm::mat4& matrix) const;

    bool operator==(const ArenaBox&) const = default;
};

}  // namespace orvane
