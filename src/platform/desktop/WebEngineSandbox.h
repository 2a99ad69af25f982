#pragma once

namespace orvane {

// The web engine's sandbox refuses to start for the root user and takes the
// process down with it. Before a web module loads, a root run switches the
// sandbox off (and logs that it did); every other run keeps it.
class WebEngineSandbox final {
public:
    static constexpr const char* switchVariable = "QTWEBENGINE_DISABLE_SANDBOX";

    // Whether a run as this effective user id needs the sandbox off.
    static bool mustBeOff(unsigned effectiveUserID) { return effectiveUserID == 0; }
    // Sets the switch for a root run unless the environment already sets it.
    static void prepare();
};

}  // namespace orvane
