#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace orvane {

// The arena's orbit camera as plain numbers. It carries its own projection
// (vertical field of view 38°, near 0.05, far 400), which the drawn camera
// uses too, so anchors and picks agree with the picture. Nothing here allocates.
struct ArenaCameraRig {
    glm::vec3 target{0.0f};
    float yawDegrees = 0.0f;  // 0 puts the eye on the −Z side of the target
    float pitchDegrees = 40.0f;
    float distance = 3.0f;
    float minDistance = 2.6f;
    float maxDistance = 3.0f;

    glm::vec3 eye() const;
    // The world-to-camera matrix of a camera looking down its −Z.
    static glm::mat4 lookAt(glm::vec3 eye, glm::vec3 center, glm::vec3 worldUp);
    // Right-handed, clip depth −1…1; the aspect is raised to at least 0.0001.
    static glm::mat4 projection(float aspect);
    // The default camera for an arena whose larger side is `arenaSpan` tiles.
    static ArenaCameraRig framing(float arenaSpan, glm::vec3 target);

    // A world point as fractions of the viewport (origin top-left); none for a
    // point at or behind the camera plane, or for input that is not finite.
    std::optional<glm::dvec2> screenAnchor(glm::vec3 worldPosition, float aspect) const;
    // The point of the plane Y = planeY under a viewport point (points, origin
    // top-left); none for an empty viewport, a ray parallel to the plane or a
    // plane behind the near point.
    std::optional<glm::vec3> groundPick(glm::dvec2 viewportPoint, glm::dvec2 viewportSize, float planeY) const;

    bool operator==(const ArenaCameraRig&) const = default;
};

}  // namespace orvane
