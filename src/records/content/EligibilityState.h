#pragma once

#include <string>
#include <vector>

namespace orvane {

// Whether a player meets some content's requirements.
struct EligibilityState {
    enum class Kind { missing, eligible, unknown };

    Kind kind = Kind::unknown;
    // The shortfall lines of a missing state, skills first; empty otherwise.
    std::vector<std::string> shortfalls;

    static EligibilityState missing(std::vector<std::string> lines) { return {Kind::missing, std::move(lines)}; }
    static EligibilityState eligible() { return {Kind::eligible, {}}; }
    static EligibilityState unknown() { return {Kind::unknown, {}}; }

    bool operator==(const EligibilityState&) const = default;
};

}  // namespace orvane
