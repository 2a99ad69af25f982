#pragma once

#include <optional>
#include <string>

#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

class LocalizedFormatter;

// The Today header's one-line summary: "Main · Combat 98 · Total 1,520".
class TodayHeaderContent {
public:
    TodayHeaderContent() = delete;

    static std::string summary(const std::string& profileName, const std::optional<HiscoreSnapshot>& snapshot,
                               const LocalizedFormatter& formatter);
    // The level of the first skill named exactly "Overall" (the header alone
    // matches case-sensitively; the account panel does not).
    static std::optional<std::int64_t> totalLevel(const HiscoreSnapshot& snapshot);
};

}  // namespace orvane
