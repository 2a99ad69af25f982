#pragma once

namespace orvane {

// The projection the camera entity draws with: the orbit rig's own, so what is
// drawn, projected anchors and picks agree (ArenaCameraRig::projection).
struct ArenaPerspectiveCamera {
    float verticalFieldOfViewDegrees = 38.0f;
    float nearPlane = 0.05f;
    float farPlane = 400.0f;

    bool operator==(const ArenaPerspectiveCamera&) const = default;
};

}  // namespace orvane
