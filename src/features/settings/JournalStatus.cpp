/*
 * Reduces two optional values to one state. The error is tested for presence only, so even an
 * empty message gives `unavailable` and leaves the event time out.
 */
#include "features/settings/JournalStatus.h"

namespace orvane {

JournalStatus JournalStatus::of(const std::optional<std::string>& lastError, std::optional<Instant> lastEventAt) {
    if (lastError) {
        return {Kind::unavailable, lastError, std::nullopt};
    }
    if (lastEventAt) {
        return {Kind::lastEvent, std::nullopt, lastEventAt};
    }
    return {};
}

std::string JournalStatus::watcherLine(bool isWatching) {
    return isWatching ? "Watching the local event journal" : "Journal watcher stopped";
}

}  // namespace orvane
