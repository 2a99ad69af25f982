#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// What the companion journal panel shows under its note: an error banner
// wins over the last event, which wins over waiting.
struct JournalStatus {
    enum class Kind { unavailable, lastEvent, waiting };

    Kind kind = Kind::waiting;
    // The banner's message for `unavailable`, the event time for `lastEvent`.
    std::optional<std::string> errorText;
    std::optional<Instant> lastEventAt;

    static constexpr const char* bannerTitle = "RuneLite journal unavailable";
    static constexpr const char* waitingText = "Waiting for the Orvane Connect plugin";
    static constexpr const char* lastEventPrefix = "Last local event ";

    static JournalStatus of(const std::optional<std::string>& lastError, std::optional<Instant> lastEventAt);
    // The line under the panel's title.
    static std::string watcherLine(bool isWatching);

    friend bool operator==(const JournalStatus&, const JournalStatus&) = default;
};

}  // namespace orvane
