/*
 * Builds display texts for palette rows from content fields that may be blank. A clue's title and
 * subtitle both test clueText, so the location is added to one of them and not to both.
 */
#include "features/palette/PaletteRowText.h"

#include <cctype>

#include "foundation/UnicodeWhitespace.h"

namespace orvane {

std::string PaletteRowText::joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        const std::string_view trimmed = whitespace::trim(part);
        if (trimmed.empty()) {
            continue;
        }
        // The separator waits until some text exists, so skipped parts leave none behind: a blank,
        // "Cryptic" and a blank give just "Cryptic".
        if (!text.empty()) {
            text.append(" \u00B7 ");
        }
        text.append(trimmed);
    }
    return text;
}

std::string PaletteRowText::readable(std::string_view text, std::string_view fallback) {
    return std::string(whitespace::isBlank(text) ? fallback : text);
}

std::string PaletteRowText::clueKind(ClueStepKind kind) {
    std::string word(toString(kind));
    if (!word.empty()) {
        // toupper is undefined for negative values other than EOF, hence the cast through unsigned
        // char.
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    }
    return word;
}

std::string PaletteRowText::clueTitle(const GameClueStep& step) {
    if (!whitespace::isBlank(step.clueText)) {
        return step.clueText;
    }
    const std::string_view location = whitespace::trim(step.location);
    std::string title = clueKind(step.kind) + " clue";
    if (!location.empty()) {
        title.append(" at ").append(location);
    }
    return title;
}

std::string PaletteRowText::clueSubtitle(const GameClueStep& step) {
    const bool locationInTitle = whitespace::isBlank(step.clueText);
    return joined({clueKind(step.kind), locationInTitle ? std::string_view() : std::string_view(step.location)});
}

}  // namespace orvane
