#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The figures a special-item rule may change.
struct ModifierState {
    std::int64_t attackRoll = 0;
    std::int64_t maxHit = 0;
    std::optional<std::int64_t> displayMaxHit;
    std::optional<double> hitChanceOverride;
    std::vector<std::string> appliedModifierIDs;
    std::vector<std::string> notModeled;

    // A note is listed once, however many steps add it.
    void addNote(const std::string& note) {
        if (std::find(notModeled.begin(), notModeled.end(), note) == notModeled.end()) {
            notModeled.push_back(note);
        }
    }

    friend bool operator==(const ModifierState&, const ModifierState&) = default;
};

}  // namespace orvane
