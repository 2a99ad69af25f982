#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "records/teaching/GameClueStep.h"

namespace orvane {

// The texts of palette rows built from content, which may hold blanks: a row
// always has a readable title, and a subtitle never ends on a separator.
class PaletteRowText {
public:
    // The non-blank parts, trimmed, joined by " · "; empty when none is left.
    static std::string joined(std::initializer_list<std::string_view> parts);
    // The text unchanged, or the fallback when the text is blank.
    static std::string readable(std::string_view text, std::string_view fallback);

    // "Cryptic", "Coordinate": the kind word with a capital first letter.
    static std::string clueKind(ClueStepKind kind);
    // The clue text, or for a step without one (coordinates give only a
    // place) "Coordinate clue at 2512, 3467, 0", or "Coordinate clue".
    static std::string clueTitle(const GameClueStep& step);
    // Kind and location, leaving out what is blank or already in the title.
    static std::string clueSubtitle(const GameClueStep& step);

    PaletteRowText() = delete;
};

}  // namespace orvane
