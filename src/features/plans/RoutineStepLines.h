#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The step list of the routine sheets: one step per line of the text.
class RoutineStepLines {
public:
    // One line of the step editor and the stored step it was loaded from, if any.
    struct Line {
        std::string text;
        std::optional<std::string> stepID;

        friend bool operator==(const Line&, const Line&) = default;
    };

    // Cut at line feeds, each piece trimmed of spaces and tabs, empties dropped.
    static std::vector<std::string> of(std::string_view text);
    // The same rule over editor lines, each keeping its step id.
    static std::vector<Line> of(const std::vector<Line>& lines);
    // Spaces and tabs off both ends (line breaks stay).
    static std::string trimmed(std::string_view text);
};

}  // namespace orvane
