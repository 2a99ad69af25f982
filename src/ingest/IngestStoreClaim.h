#pragma once

#include <atomic>

namespace orvane {

// Settles the race between a post's answer deadline and the start of its
// storing, from any two threads: whichever comes first wins. A post answered
// as failed at its deadline is then never stored afterwards (the plug-in's
// retry is safe), and one whose storing began is answered by its outcome
// when that comes within the listener's grace.
class IngestStoreClaim {
public:
    // Called once storing is about to begin; false when the deadline won.
    bool beginStoring() { return settle(State::storing) == State::storing; }
    // Called at the deadline; false when storing already began.
    bool expire() { return settle(State::expired) == State::expired; }

private:
    enum class State { open, storing, expired };

    State settle(State wanted) {
        auto expected = State::open;
        if (state_.compare_exchange_strong(expected, wanted)) {
            return wanted;
        }
        return expected;
    }

    std::atomic<State> state_{State::open};
};

}  // namespace orvane
