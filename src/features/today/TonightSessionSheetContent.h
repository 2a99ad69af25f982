#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/today/TonightSuggestion.h"
#include "kit/TodaySoftIconKind.h"

namespace orvane {

// What the tonight session sheet shows for one window and its plan.
struct TonightSessionSheetContent {
    // Every presentation starts here; the choice is never written back.
    static constexpr std::int64_t initialDuration = 45;
    static constexpr std::string_view description =
        "Rule-based blocks that fit your window \u2014 routines first, then goals, then one audit quick win.";
    static constexpr std::string_view pickerTitle = "How long tonight?";
    static constexpr std::string_view suggestionsTitle = "Suggested blocks";
    static constexpr std::string_view emptyTitle = "Nothing fits yet";
    static constexpr std::string_view emptyMessage =
        "Add due routines, active goals with steps, or run an account audit for quick wins.";
    static constexpr std::string_view toolsTitle = "Need GP instead?";
    static constexpr std::string_view toolsMessage = "Browse personalized money methods in Tools.";
    static constexpr std::string_view toolsAction = "Open Tools";

    std::int64_t selectedDuration = initialDuration;
    std::vector<TonightSuggestion> suggestions;

    std::int64_t usedMinutes() const;
    // Never below 0.
    std::int64_t bufferMinutes() const;
    std::string title() const;
    // "Xm planned · Ym buffer"; none without suggestions.
    std::optional<std::string> plannedLine() const;
    std::string countDetail() const;

    // "15m": a chip's label and the picker's detail.
    static std::string minutesText(std::int64_t minutes);
    // "~15m": a suggestion's estimate.
    static std::string estimateText(std::int64_t minutes);
    static std::string_view kindLabel(TonightSuggestionKind kind);
    static TodaySoftIconKind kindIcon(TonightSuggestionKind kind);
};

}  // namespace orvane
