#pragma once

#include <optional>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

class LocalizedFormatter;

// Why the last hiscores fetch did not give a snapshot, when it was tried and
// when a manual fetch may start again, so a banner can count down and show
// that a retry happened even when it failed the same way.
struct HiscoresFetchNotice {
    std::string reason;
    Instant attemptedAt;
    std::optional<Instant> retryAt;

    // The reason, then "Try again in N seconds." while the wait runs (whole
    // seconds, rounded up) or "You can try again now." after it, then
    // "Last tried at <time with seconds>."
    std::string text(Instant now, const LocalizedFormatter& formatter) const;
    // Whether `text` still changes as time passes.
    bool isCountingDown(Instant now) const { return retryAt && *retryAt > now; }

    friend bool operator==(const HiscoresFetchNotice&, const HiscoresFetchNotice&) = default;
};

}  // namespace orvane
