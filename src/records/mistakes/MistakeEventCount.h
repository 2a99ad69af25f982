#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// How many of a profile's mistake events share one kind, attempt and
// practice result: what a weakness count needs, without the events.
struct MistakeEventCount {
    std::string kindID;
    std::optional<std::string> attemptID;
    std::optional<std::string> simResultID;
    std::int64_t events = 0;

    friend bool operator==(const MistakeEventCount&, const MistakeEventCount&) = default;
};

}  // namespace orvane
