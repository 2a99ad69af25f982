#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// One activity line of a hiscores fetch (a boss's score is its kill count).
struct HiscoreActivity {
    std::string name;
    std::optional<std::int64_t> rank;
    std::optional<std::int64_t> score;

    friend bool operator==(const HiscoreActivity&, const HiscoreActivity&) = default;

    // Reads an activity object; a negative or missing rank or score is absent.
    // Throws JsonDecodingError.
    static HiscoreActivity fromJson(const Json& object);
    // Writes "rank" and "score" only when present.
    Json toJson() const;
};

}  // namespace orvane
