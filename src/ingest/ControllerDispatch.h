#pragma once

#include <functional>

namespace orvane {

// How a controller reaches threads. The controller lives on its owner's
// thread (the application's main thread); `runInBackground` runs slow work
// elsewhere and `runOnOwner` brings results back. Both may be called from any
// thread and must not run the work before returning.
struct ControllerDispatch {
    std::function<void(std::function<void()>)> runInBackground;
    std::function<void(std::function<void()>)> runOnOwner;
};

}  // namespace orvane
