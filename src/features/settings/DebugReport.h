#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/settings/DiagnosticsSnapshot.h"
#include "foundation/Clock.h"

namespace orvane {

// The plain text a user pastes into a support request: version, services,
// content pack, database sizes, listener and counts, one fact per line.
// It has no line for a plug-in token or webhook address, and names the
// active player only when the user opts in.
struct DebugReport {
    std::string text;

    struct Facts {
        DiagnosticsSnapshot snapshot;
        std::string appVersion;
        bool includeRSN = false;
        std::optional<std::string> rsn;
        std::int64_t profileCount = 0;
        std::optional<std::string> fetchIssue;
        std::optional<std::string> watchlistIssue;
    };

    // Lines joined by "\n", none after the last; "Generated:" is the clock's
    // now. Without the opt-in every spelling of the RSN in the service
    // details and issue texts becomes "[redacted]" too, since a failure
    // text may quote the name.
    static DebugReport make(const Facts& facts, const Clock& clock);

    // Every occurrence of `rsn` in `text`, ignoring letter case, with each
    // of its spaces, "_" and "-" written as any of " ", "_", "-", "+",
    // "%20" or a no-break space, replaced by "[redacted]".
    static std::string redactingRSN(const std::string& text, const std::string& rsn);

    friend bool operator==(const DebugReport&, const DebugReport&) = default;
};

}  // namespace orvane
