/*
 * Places an orbit camera around a target and converts between world points and viewport points.
 * eye() turns the angles and the distance into a position, from which lookAt() and projection()
 * make the matrices that both conversions share. groundPick() inverts their product, so for a
 * point on its plane it undoes screenAnchor(), apart from the units of the viewport point. Both
 * conversions answer none rather than hand on a value that is not finite.
 */
#include "arena/scene/ArenaCameraRig.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>

namespace orvane {

namespace {

constexpr float kRigRadiansPerDegree = 3.14159265358979323846f / 180.0f;
// The cotangent of 19°, half of the vertical field of view.
constexpr float kRigFocal = 2.9042110f;
constexpr float kRigMinimumAspect = 0.0001f;

bool rigFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Yaw is turned by 180° so that 0 lands on the −Z side. With yaw 0, pitch 40 and distance 10 the
// eye sits about 7.66 towards −Z and 6.43 above the target.
glm::vec3 ArenaCameraRig::eye() const {
    const float yaw = (yawDegrees + 180.0f) * kRigRadiansPerDegree;
    const float pitch = pitchDegrees * kRigRadiansPerDegree;
    const float horizontal = distance * std::cos(pitch);
    return {target.x + horizontal * std::sin(yaw), target.y + distance * std::sin(pitch),
            target.z + horizontal * std::cos(yaw)};
}

// The eye must differ from the center and must not lie straight above or below it along worldUp,
// or a normalize divides by zero. GLM stores columns, so s, u and −f form the rows of the
// rotation.
glm::mat4 ArenaCameraRig::lookAt(glm::vec3 eye, glm::vec3 center, glm::vec3 worldUp) {
    const glm::vec3 f = glm::normalize(center - eye);
    const glm::vec3 s = glm::normalize(glm::cross(f, worldUp));
    const glm::vec3 u = glm::cross(s, f);
    glm::mat4 view(1.0f);
    view[0] = {s.x, u.x, -f.x, 0.0f};
    view[1] = {s.y, u.y, -f.y, 0.0f};
    view[2] = {s.z, u.z, -f.z, 0.0f};
    view[3] = {-glm::dot(s, eye), -glm::dot(u, eye), glm::dot(f, eye), 1.0f};
    return view;
}

glm::mat4 ArenaCameraRig::projection(float aspect) {
    // NaN fails the comparison and takes the floor too.
    const float a = aspect >= kRigMinimumAspect ? aspect : kRigMinimumAspect;
    glm::mat4 p(0.0f);
    p[0] = {kRigFocal / a, 0.0f, 0.0f, 0.0f};
    p[1] = {0.0f, kRigFocal, 0.0f, 0.0f};
    // For near 0.05 and far 400 these are (far + near) / (near − far) = 400.05 / −399.95 and, in
    // the next column, 2 · far · near / (near − far) = 40 / −399.95. The −1 copies the depth in
    // front of the camera into clip w.
    p[2] = {0.0f, 0.0f, -1.00025f, -1.0f};
    p[3] = {0.0f, 0.0f, -0.1000125f, 0.0f};
    return p;
}

ArenaCameraRig ArenaCameraRig::framing(float arenaSpan, glm::vec3 target) {
    const float span = arenaSpan > 1.0f ? arenaSpan : 1.0f;
    const float preferred = std::max(1.35f * span, 6.0f);
    const float lower = std::max(0.6f * span, 3.0f);
    const float upper = 2.6f * span;
    ArenaCameraRig rig;
    rig.target = target;
    rig.yawDegrees = 0.0f;
    rig.pitchDegrees = 40.0f;
    // Small arenas swap the two limits: a span of 1 gives lower 3 and upper 2.6, so the range is
    // 2.6 to 3 and the preferred 6 is cut to 3. A span of 10 gives 6 to 26 and a distance of 13.5.
    rig.minDistance = std::min(lower, upper);
    rig.maxDistance = std::max(lower, upper);
    rig.distance = std::min(std::max(preferred, rig.minDistance), rig.maxDistance);
    return rig;
}

std::optional<glm::dvec2> ArenaCameraRig::screenAnchor(glm::vec3 worldPosition, float aspect) const {
    if (!std::isfinite(aspect) || !rigFinite(worldPosition)) {
        return std::nullopt;
    }
    const glm::mat4 view = lookAt(eye(), target, {0.0f, 1.0f, 0.0f});
    const glm::vec4 clip = projection(aspect) * (view * glm::vec4(worldPosition, 1.0f));
    // Clip w is the depth in front of the eye, so this drops points that would divide by zero or
    // appear mirrored from behind. The negated test rejects NaN as well.
    if (!(clip.w > 0.000001f)) {
        return std::nullopt;
    }
    const double x = static_cast<double>(clip.x / clip.w) * 0.5 + 0.5;
    // Clip space has Y up and the viewport has Y down, so the top edge, 1, becomes 0.
    const double y = 1.0 - (static_cast<double>(clip.y / clip.w) * 0.5 + 0.5);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    return glm::dvec2(x, y);
}

std::optional<glm::vec3> ArenaCameraRig::groundPick(glm::dvec2 viewportPoint, glm::dvec2 viewportSize,
                                                    float planeY) const {
    const double width = viewportSize.x;
    const double height = viewportSize.y;
    // Written so that NaN and infinite sizes fail too.
    if (!(width > 0.0 && height > 0.0) || !std::isfinite(width) || !std::isfinite(height) ||
        !std::isfinite(viewportPoint.x) || !std::isfinite(viewportPoint.y) || !std::isfinite(planeY)) {
        return std::nullopt;
    }
    const auto aspect = static_cast<float>(width / height);
    // Two finite doubles can still give a ratio too large for a float.
    if (!std::isfinite(aspect)) {
        return std::nullopt;
    }
    const glm::mat4 inverse = glm::inverse(projection(aspect) * lookAt(eye(), target, {0.0f, 1.0f, 0.0f}));
    const auto ndcX = static_cast<float>(2.0 * viewportPoint.x / width - 1.0);
    const auto ndcY = static_cast<float>(1.0 - 2.0 * viewportPoint.y / height);
    const glm::vec4 nearPoint = inverse * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
    if (!(std::abs(nearPoint.w) > 1e-9f) || !(std::abs(farPoint.w) > 1e-9f)) {
        return std::nullopt;
    }
    // Dividing by w undoes the perspective. The direction is left unnormalized, so t runs from 0
    // at the near plane to 1 at the far plane.
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 direction = glm::vec3(farPoint) / farPoint.w - origin;
    if (!(std::abs(direction.y) > 0.000001f)) {
        return std::nullopt;
    }
    const float t = (planeY - origin.y) / direction.y;
    // Only the lower end is limited: a t above 1 is a hit beyond the far plane and is still
    // returned.
    if (!(t >= 0.0f)) {
        return std::nullopt;
    }
    const glm::vec3 hit = origin + t * direction;
    if (!rigFinite(hit)) {
        return std::nullopt;
    }
    return hit;
}

}  // namespace orvane
