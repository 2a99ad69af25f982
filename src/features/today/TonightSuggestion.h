#pragma once

#include <cstdint>
#include <string>

#include "features/today/TonightSuggestionKind.h"

namespace orvane {

// One thing to do tonight, identified by `id` ("routine:<id>",
// "goal:<goal>:<milestone>" or "audit:<title>").
struct TonightSuggestion {
    std::string id;
    TonightSuggestionKind kind = TonightSuggestionKind::routine;
    std::string title;
    std::string because;
    std::int64_t estMinutes = 0;

    friend bool operator==(const TonightSuggestion&, const TonightSuggestion&) = default;
};

}  // namespace orvane
