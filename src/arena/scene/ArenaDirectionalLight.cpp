/*
 * Works out the rotation that aims an entity's −Z from a non-zero position at the origin.
 */
#include "arena/scene/ArenaDirectionalLight.h"

#include <glm/geometric.hpp>

namespace orvane {

glm::quat ArenaDirectionalLight::orientationLookingAtOrigin(glm::vec3 position) {
    return glm::quatLookAtRH(glm::normalize(-position), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace orvane
