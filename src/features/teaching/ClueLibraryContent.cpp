/*
 * Filters clue steps by a typed text and builds the small texts shown for a step. Filtering works
 * on row positions: one path reads the steps directly, the other reads an index of texts
 * lower-cased in advance. Both apply the same test to the same three fields, so a change to one
 * must be made in the other too.
 */
#include "features/teaching/ClueLibraryContent.h"

#include "features/teaching/TeachingSearch.h"
#include "features/teaching/TeachingText.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

std::vector<GameClueStep> ClueLibraryContent::filtered(const std::vector<GameClueStep>& steps,
                                                       std::string_view searchText) {
    std::vector<GameClueStep> kept;
    // Rows come back in ascending order, so the copies keep the order of the steps.
    for (const std::size_t row : matchingRows(steps, searchText)) {
        kept.push_back(steps[row]);
    }
    return kept;
}

std::vector<std::size_t> ClueLibraryContent::matchingRows(const std::vector<GameClueStep>& steps,
                                                         std::string_view searchText) {
    const TeachingSearch search(searchText);
    std::vector<std::size_t> kept;
    kept.reserve(steps.size());
    for (std::size_t row = 0; row < steps.size(); ++row) {
        const auto& step = steps[row];
        // An empty search keeps the row before any field is looked at; otherwise one matching
        // field is enough.
        if (search.isEmpty() || search.matches(step.clueText) || search.matches(step.solution) ||
            search.matches(step.location)) {
            kept.push_back(row);
        }
    }
    return kept;
}

// The three lists run in parallel: position n in each belongs to step n. They hold their own
// texts, so changed steps need a new index.
ClueLibraryContent::SearchIndex::SearchIndex(const std::vector<GameClueStep>& steps) {
    clueTexts_.reserve(steps.size());
    solutions_.reserve(steps.size());
    locations_.reserve(steps.size());
    for (const auto& step : steps) {
        clueTexts_.push_back(unicodeLowercased(step.clueText));
        solutions_.push_back(unicodeLowercased(step.solution));
        locations_.push_back(unicodeLowercased(step.location));
    }
}

std::vector<std::size_t> ClueLibraryContent::SearchIndex::matchingRows(std::string_view searchText) const {
    const TeachingSearch search(searchText);
    std::vector<std::size_t> kept;
    kept.reserve(clueTexts_.size());
    for (std::size_t row = 0; row < clueTexts_.size(); ++row) {
        // The stored texts are already folded, hence the variant that takes lower-cased text.
        if (search.isEmpty() || search.matchesLowercased(clueTexts_[row]) || search.matchesLowercased(solutions_[row]) ||
            search.matchesLowercased(locations_[row])) {
            kept.push_back(row);
        }
    }
    return kept;
}

std::string_view ClueLibraryContent::kindSymbol(ClueStepKind kind) {
    switch (kind) {
        case ClueStepKind::anagram:
            return "textformat.abc";
        case ClueStepKind::cryptic:
            return "quote.bubble";
        case ClueStepKind::coordinate:
            return "map";
        case ClueStepKind::emote:
            // Leaves the switch for the shared return, which also answers for a value outside the
            // enumeration.
            break;
    }
    return "figure.wave";
}

// Tier "hard" with kind anagram gives "Hard · Anagram".
std::string ClueLibraryContent::metaLine(const GameClueStep& step) {
    return TeachingText::wordsCapitalized(step.tier) + " \u00B7 " + TeachingText::wordsCapitalized(rawValue(step.kind));
}

std::vector<std::string> ClueLibraryContent::requirementLines(const GameClueStep& step) {
    std::vector<std::string> lines;
    lines.reserve(step.requirements.size());
    for (const auto& requirement : step.requirements) {
        lines.push_back("\u2022 " + requirement);
    }
    return lines;
}

}  // namespace orvane
