#pragma once

#include <string>
#include <string_view>

#include "arena/scene/ArenaFeedbackTiming.h"

namespace orvane {

// One narration line over the arena: its text and how it fades.
struct NarrationModel {
    std::string text;
    ArenaFeedbackTiming timing{};

    // The text on one line: every run of whitespace (spaces, tabs, line
    // breaks, Unicode spaces) becomes one space, and none is left at either end.
    static std::string oneLine(std::string_view text);
    // Whether oneLine(text) equals `line`, without building it.
    static bool oneLineEquals(std::string_view text, std::string_view line);

    friend bool operator==(const NarrationModel&, const NarrationModel&) = default;
};

}  // namespace orvane
