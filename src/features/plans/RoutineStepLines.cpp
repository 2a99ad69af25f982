/*
 * Splits text into trimmed, non-empty step lines; the overload for editor lines runs each one
 * through the same split.
 */
#include "features/plans/RoutineStepLines.h"

#include <algorithm>

#include "foundation/UnicodeWhitespace.h"

namespace orvane {

std::string RoutineStepLines::trimmed(std::string_view text) { return std::string(whitespace::trimSpaces(text)); }

std::vector<std::string> RoutineStepLines::of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With "a\nb", start goes 0, 2, 4 and the loop ends. A start equal to the size is still valid
    // for substr and gives an empty piece, which is dropped.
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        auto line = trimmed(text.substr(start, end - start));
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

std::vector<RoutineStepLines::Line> RoutineStepLines::of(const std::vector<Line>& lines) {
    std::vector<Line> kept;
    for (const auto& line : lines) {
        // A line may still hold feeds when it came from a plain text.
        for (auto& piece : of(std::string_view(line.text))) {
            // Pieces of one split line all carry the same step id.
            kept.push_back({std::move(piece), line.stepID});
        }
    }
    return kept;
}

}  // namespace orvane
