#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/teaching/GameClueStep.h"

namespace orvane {

// What the clues section and the clue page show, without widgets.
class ClueLibraryContent {
public:
    // The model's order; an empty text keeps every step, otherwise the clue
    // text, solution or location must contain it (tier and kind are not searched).
    static std::vector<GameClueStep> filtered(const std::vector<GameClueStep>& steps, std::string_view searchText);
    // The same filter as the positions of the kept steps, so a list can
    // filter without copying them.
    static std::vector<std::size_t> matchingRows(const std::vector<GameClueStep>& steps, std::string_view searchText);

    // The searched fields of every step, lower-cased once, so that filtering
    // as the player types folds only the typed text.
    class SearchIndex {
    public:
        SearchIndex() = default;
        explicit SearchIndex(const std::vector<GameClueStep>& steps);
        // The same rows as `matchingRows` over the steps it was built from.
        std::vector<std::size_t> matchingRows(std::string_view searchText) const;

    private:
        std::vector<std::string> clueTexts_;
        std::vector<std::string> solutions_;
        std::vector<std::string> locations_;
    };

    // "textformat.abc", "quote.bubble", "map", "figure.wave".
    static std::string_view kindSymbol(ClueStepKind kind);

    // Tier and kind, each word capitalised: "Hard · Anagram".
    static std::string metaLine(const GameClueStep& step);

    // "• requirement" per requirement, in order; none hides the block.
    static std::vector<std::string> requirementLines(const GameClueStep& step);
};

}  // namespace orvane
