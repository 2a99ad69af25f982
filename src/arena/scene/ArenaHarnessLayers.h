#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Which of the arena's drill layers the harness updates each frame; the
// ground and tiles always run.
struct ArenaHarnessLayers {
    static constexpr int actors = 1;
    static constexpr int projectiles = 2;
    static constexpr int feedback = 4;
    static constexpr int all = actors | projectiles | feedback;

    int rawValue = all;

    bool contains(int option) const { return (rawValue & option) == option; }
    // Set names in the fixed order actors, projectiles, feedback joined with "+"; "none" when empty.
    std::string summary() const;

    // Unset or blank: all. "none" in any case (untrimmed): none. Otherwise the
    // comma-separated known words, trimmed of spaces and tabs; others are ignored.
    static ArenaHarnessLayers parse(std::optional<std::string_view> value);

    bool operator==(const ArenaHarnessLayers&) const = default;
};

}  // namespace orvane
