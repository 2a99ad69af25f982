#include "foundation/SteadyClockHiscoresRetrySleeper.h"

#include <condition_variable>
#include <mutex>

#include "foundation/OperationCancelled.h"

namespace orvane {

void SteadyClockHiscoresRetrySleeper::sleep(std::chrono::milliseconds duration, std::stop_token cancellation) {
    std::mutex mutex;
    std::condition_variable_any wakeup;
    std::unique_lock lock(mutex);
    // Nothing notifies: the wait ends at the deadline or on a stop request.
    wakeup.wait_for(lock, cancellation, duration, [] { return false; });
    if (cancellation.stop_requested()) {
        throw OperationCancelled();
    }
}

}  // namespace orvane
