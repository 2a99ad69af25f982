#pragma once

#include <functional>
#include <string>

namespace orvane {

// A running ingest endpoint as its controller sees it.
class IngestListener {
public:
    enum class State {
        ready,
        failed,
        cancelled,
    };

    struct StateChange {
        State state;
        std::string errorDescription;  // set for `failed`
        // `failed` because another program holds the port; the listener
        // keeps trying to bind it until cancelled.
        bool portInUse = false;
    };

    // Called on the listener's own thread with every state it enters.
    using StateHandler = std::function<void(const StateChange&)>;

    virtual ~IngestListener() = default;

    // Starts listening; throws the system's error when
    // the listener cannot be created. Later failures arrive as `failed`.
    virtual void start(StateHandler stateHandler) = 0;
    // Stops listening and drops open connections; returns once the listener's
    // thread has finished.
    virtual void cancel() = 0;
};

}  // namespace orvane
