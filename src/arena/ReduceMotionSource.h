#pragma once

namespace orvane {

// Whether the desktop asks for less motion; the arena holds its fades still then.
class ReduceMotionSource {
public:
    virtual ~ReduceMotionSource() = default;
    virtual bool reduceMotion() const = 0;
};

}  // namespace orvane
