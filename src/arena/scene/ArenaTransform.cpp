/*
 * Converts between separate translation, rotation and scale and one 4×4 matrix; fromRigid always
 * reports a scale of 1, so it cannot undo a scaled matrix().
 */
#include "arena/scene/ArenaTransform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace orvane {

glm::mat4 ArenaTransform::matrix() const {
    return glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

ArenaTransform ArenaTransform::fromRigid(const glm::mat4& matrix) {
    return {glm::vec3(matrix[3]), glm::normalize(glm::quat_cast(glm::mat3(matrix))), glm::vec3(1.0f)};
}

}  // namespace orvane
