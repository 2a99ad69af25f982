/*
 * Turns a detached task's stored exception into one log line; the pointer has to be rethrown,
 * since its type and message are reachable only in a handler.
 */
#include "foundation/Task.h"

#include <string>

#include "foundation/AppLog.h"

namespace orvane::detail {

void logUnawaitedFailure(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        AppLog::error("Task", std::string("a detached task failed: ") + failure.what());
    } catch (...) {
        AppLog::error("Task", "a detached task failed with a value that is not an exception");
    }
}

}  // namespace orvane::detail
