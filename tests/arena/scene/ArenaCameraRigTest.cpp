/*
 * Checks the camera that looks down on the arena: its distances for a given span, its eye
 * position, and the two mappings between world and screen. screenAnchor takes a world point to a
 * fraction of the viewport, and groundPick takes a viewport point back to a height in the world.
 * Both give an empty result where no sensible answer exists. Most tests start from framing() and
 * compare with values worked out by hand.
 */
#include "arena/scene/ArenaCameraRig.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Lifted off the ground, so that a mix-up between the target's height and ground height 0 shows in
// the results.
constexpr glm::vec3 kRigTestTarget{0.0f, 0.4f, 0.0f};

TEST(ArenaCameraRig, FramingFollowsTheArenaSpan) {
    struct Case {
        float span, distance, minDistance, maxDistance;
    };
    // At span 10 the values are 1.35, 0.6 and 2.6 times the span: 13.5, 6 and 26. At span 4 the
    // distance is 6 instead of 5.4 and the minimum 3 instead of 2.4. At span 2 the maximum of 5.2
    // holds the distance below 6. At span 1, 2.6 times the span is less than 3, so 2.6 becomes the
    // minimum and 3 the maximum, which keeps them in order.
    const Case cases[] = {{0.5f, 3.0f, 2.6f, 3.0f},  {1.0f, 3.0f, 2.6f, 3.0f},    {2.0f, 5.2f, 3.0f, 5.2f},
                          {4.0f, 6.0f, 3.0f, 10.4f}, {10.0f, 13.5f, 6.0f, 26.0f}, {20.0f, 27.0f, 12.0f, 52.0f}};
    for (const Case& c : cases) {
        const ArenaCameraRig rig = ArenaCameraRig::framing(c.span, kRigTestTarget);
        EXPECT_FLOAT_EQ(rig.distance, c.distance) << c.span;
        EXPECT_FLOAT_EQ(rig.minDistance, c.minDistance) << c.span;
        EXPECT_FLOAT_EQ(rig.maxDistance, c.maxDistance) << c.span;
        EXPECT_EQ(rig.yawDegrees, 0.0f);
        EXPECT_EQ(rig.pitchDegrees, 40.0f);
        EXPECT_EQ(rig.target, kRigTestTarget);
    }
    // A span below 1 is framed as if it were 1.
    EXPECT_EQ(ArenaCameraRig::framing(0.5f, kRigTestTarget), ArenaCameraRig::framing(1.0f, kRigTestTarget));
}

TEST(ArenaCameraRig, EyeAtYawZeroSitsOnTheNegativeZSide) {
    const ArenaCameraRig rig = ArenaCameraRig::framing(10.0f, kRigTestTarget);
    // With distance 13.5 and pitch 40° the eye is about 8.68 above the target and 10.34 away from
    // it along negative z.
    const double pitch = 40.0 * std::numbers::pi / 180.0;
    const glm::vec3 eye = rig.eye();
    EXPECT_NEAR(eye.x, kRigTestTarget.x, 1e-5);
    EXPECT_NEAR(eye.y, kRigTestTarget.y + rig.distance * std::sin(pitch), 1e-4);
    EXPECT_NEAR(eye.z, kRigTestTarget.z - rig.distance * std::cos(pitch), 1e-4);
}

TEST(ArenaCameraRig, TargetProjectsToTheCentreAtAnyAspect) {
    const ArenaCameraRig rig = ArenaCameraRig::framing(10.0f, kRigTestTarget);
    for (const float aspect : {0.0f, 0.5f, 1.0f, 1.78f}) {
        const auto anchor = rig.screenAnchor(rig.target, aspect);
        ASSERT_TRUE(anchor) << aspect;
        EXPECT_NEAR(anchor->x, 0.5, 1e-6) << aspect;
        EXPECT_NEAR(anchor->y, 0.5, 1e-6) << aspect;
    }
    // An aspect of 0 is the smallest aspect, not a division by zero.
    EXPECT_EQ(ArenaCameraRig::projection(0.0f), ArenaCameraRig::projection(0.0001f));
    // NaN must end up at the same smallest aspect. The comparison is exact, and a NaN inside the
    // matrix would make it fail, since NaN does not equal itself.
    EXPECT_EQ(ArenaCameraRig::projection(std::nanf("")), ArenaCameraRig::projection(0.0001f));
}

TEST(ArenaCameraRig, ScreenAnchorRefusesPointsBehindTheEyeAndNonFiniteInput) {
    const ArenaCameraRig rig = ArenaCameraRig::framing(10.0f, kRigTestTarget);
    // The target mirrored through the eye lies on the line of sight behind the camera. A
    // perspective division alone would put it at the centre of the screen, so it has to be refused
    // by its depth.
    const glm::vec3 behind = rig.eye() + (rig.eye() - rig.target);
    EXPECT_FALSE(rig.screenAnchor(behind, 1.5f));
    EXPECT_FALSE(rig.screenAnchor(rig.eye(), 1.5f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(rig.screenAnchor({nan, 0.0f, 0.0f}, 1.5f));
    EXPECT_FALSE(rig.screenAnchor(rig.target, std::numeric_limits<float>::infinity()));
    // Up the screen is smaller y: a point above the target sits above the centre.
    const auto above = rig.screenAnchor(rig.target + glm::vec3(0.0f, 1.0f, 0.0f), 1.5f);
    ASSERT_TRUE(above);
    EXPECT_LT(above->y, 0.5);
}

TEST(ArenaCameraRig, GroundPickAtTheCentreFindsTheTarget) {
    ArenaCameraRig rig = ArenaCameraRig::framing(10.0f, kRigTestTarget);
    // The centre ray passes through the target whatever the yaw; an angle other than 0 makes sure
    // the ray turns with the camera.
    rig.yawDegrees = 12.0f;
    const glm::dvec2 size{800.0, 600.0};
    // The plane is laid at the target's own height. At height 0 the ray would go on past the
    // target and meet the ground behind it.
    const auto hit = rig.groundPick(size / 2.0, size, kRigTestTarget.y);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, kRigTestTarget.x, 1e-3);
    EXPECT_NEAR(hit->y, kRigTestTarget.y, 1e-5);
    EXPECT_NEAR(hit->z, kRigTestTarget.z, 1e-3);
}

TEST(ArenaCameraRig, GroundPickRefusesEmptyOrNonFiniteViewports) {
    const ArenaCameraRig rig = ArenaCameraRig::framing(10.0f, kRigTestTarget);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        glm::dvec2 point, size;
    };
    // Each row spoils one thing: a width or height of zero, a negative one, a NaN size or a NaN
    // point.
    const Case cases[] = {{{400, 0}, {800, 0}},    {{0, 300}, {0, 600}},   {{10, 10}, {-800, 600}},
                          {{10, 10}, {800, -600}}, {{10, 10}, {nan, 600}}, {{nan, 10}, {800, 600}}};
    for (const Case& c : cases) {
        EXPECT_FALSE(rig.groundPick(c.point, c.size, 0.0f)) << c.size.x << " x " << c.size.y;
    }
}

TEST(ArenaCameraRig, EveryViewportPointLooksDownOntoTheGround) {
    ArenaCameraRig rig = ArenaCameraRig::framing(20.0f, kRigTestTarget);
    // The widest span at its farthest distance. Rays through the top edge are the flattest, so the
    // corners and the middle of that edge would be the first to miss the ground.
    rig.distance = rig.maxDistance;
    const glm::dvec2 size{1440.0, 900.0};
    for (const glm::dvec2 point : {glm::dvec2{0, 0}, glm::dvec2{1440, 0}, glm::dvec2{720, 0}, glm::dvec2{0, 900}}) {
        const auto hit = rig.groundPick(point, size, 0.0f);
        ASSERT_TRUE(hit) << point.x << ", " << point.y;
        EXPECT_NEAR(hit->y, 0.0f, 1e-4);
    }
}

TEST(ArenaCameraRig, LookAtInverseIsTheEyeLookingAtTheCentre) {
    const ArenaCameraRig rig = ArenaCameraRig::framing(10.0f, kRigTestTarget);
    // lookAt takes world to camera, so its inverse holds the camera's pose: the last column is the
    // position, and the third is the axis pointing backwards, hence the minus sign below.
    const glm::mat4 cameraToWorld = glm::inverse(ArenaCameraRig::lookAt(rig.eye(), rig.target, {0, 1, 0}));
    const glm::vec3 position{cameraToWorld[3]};
    const glm::vec3 forward = -glm::vec3(cameraToWorld[2]);
    const glm::vec3 expected = glm::normalize(rig.target - rig.eye());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(position[i], rig.eye()[i], 1e-4);
        EXPECT_NEAR(forward[i], expected[i], 1e-5);
    }
}

}  // namespace
}  // namespace orvane
