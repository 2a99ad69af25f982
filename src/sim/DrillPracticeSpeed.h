#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// How many real seconds one tick of a drill lasts, so a mechanic can be practised slowed down.
class DrillPracticeSpeed {
public:
    enum Value { normal, threeQuarters, half };

    constexpr DrillPracticeSpeed(Value value) : value_(value) {}

    static const std::array<DrillPracticeSpeed, 3>& allCases();
    // Exact match of a label ("1×", "0.75×", "0.5×"; the sign is U+00D7).
    static std::optional<DrillPracticeSpeed> fromRawValue(std::string_view raw);
    // "Practice speed — real cycle is N ticks" with N the larger of the cycle and 2.
    static std::string helpLabel(std::int64_t cycleTicks);
    // The same for the 8-tick cycle of the classic trainers.
    static std::string helpLabel();

    Value value() const { return value_; }
    // The label, which is also the identity.
    std::string_view rawValue() const;
    std::chrono::milliseconds tickDuration() const;

    friend bool operator==(DrillPracticeSpeed, DrillPracticeSpeed) = default;

private:
    Value value_;
};

}  // namespace orvane
