/*
 * Builds the short texts shown for a weakness from its kind id and counts. A fixed table supplies
 * the noun and verb phrase for known kinds, with a general fallback for others, and the sentence,
 * evidence line and sample line draw their nouns from it. The display name does not use the table:
 * it is derived from the id's spelling alone.
 */
#include "features/mistakes/WeaknessEvidence.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "features/mistakes/RateRounding.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

struct WeaknessWords {
    std::string_view kindID;
    std::string_view unit;
    std::string_view predicate;
};

// Each row must read well after "3 of 12", as in "3 of 12 prayer switches came late". Ids are
// matched exactly, and a new kind without a row here gets the fallback words.
constexpr std::array<WeaknessWords, 9> kWeaknessWords{{
    {"transition-miss", "transitions", "missed"},
    {"late-switch", "prayer switches", "came late"},
    {"ate-through-switch", "prayer switches", "were eaten through"},
    {"wrong-priority", "impacts", "faced the wrong overhead"},
    {"panic-eating", "eats", "were panic reactions"},
    {"brew-discipline", "brew sips", "skipped a restore"},
    {"died-with-supplies", "deaths", "still had supplies left"},
    {"combo-death", "deaths", "were an eatable burst"},
    {"position-error", "positions", "were out of place"},
}};

constexpr WeaknessWords kOtherWeaknessWords{"", "opportunities", "went wrong"};

const WeaknessWords& weaknessWords(std::string_view kindID) {
    for (const WeaknessWords& words : kWeaknessWords) {
        if (words.kindID == kindID) {
            return words;
        }
    }
    return kOtherWeaknessWords;
}

// Length of the UTF-8 sequence that starts with this byte (1 for stray bytes).
std::size_t utf8LeadLength(unsigned char lead) {
    // The tests run from the highest threshold down, since a four-byte lead such as 0xF0 would
    // also pass the lower ones. A lead of 0xC3 gives 2, and a continuation byte such as 0x80 gives
    // 1.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// The word must not be empty, because its first byte is read. The whole first character is
// uppercased, not just its first byte, and the length is capped at the word's end in case the
// sequence is cut short.
std::string capitalisedWord(std::string_view word) {
    const std::size_t head = std::min(utf8LeadLength(static_cast<unsigned char>(word.front())), word.size());
    return unicodeUppercased(word.substr(0, head)) + unicodeLowercased(word.substr(head));
}

}  // namespace

std::string_view WeaknessEvidence::unit(std::string_view kindID) { return weaknessWords(kindID).unit; }

std::string_view WeaknessEvidence::predicate(std::string_view kindID) { return weaknessWords(kindID).predicate; }

std::string WeaknessEvidence::displayName(std::string_view kindID) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= kindID.size()) {
        const std::size_t dash = kindID.find('-', start);
        const std::size_t end = dash == std::string_view::npos ? kindID.size() : dash;
        // Leading, trailing and doubled dashes leave empty pieces, which are dropped:
        // "late--switch" gives "late" and "switch".
        if (end > start) {
            pieces.push_back(kindID.substr(start, end - start));
        }
        if (dash == std::string_view::npos) {
            break;
        }
        start = dash + 1;
    }
    if (pieces.empty()) {
        return "Unnamed mistake";
    }
    // The first piece is capitalised word by word; the rest stay as written.
    std::string name;
    std::string_view first = pieces.front();
    std::size_t wordStart = 0;
    // Spaces inside the first piece are kept one for one, even when doubled. For example, "no
    // food-left" becomes "No Food left".
    while (wordStart < first.size()) {
        const std::size_t space = first.find(' ', wordStart);
        const std::size_t wordEnd = space == std::string_view::npos ? first.size() : space;
        if (wordEnd > wordStart) {
            name += capitalisedWord(first.substr(wordStart, wordEnd - wordStart));
        }
        if (space == std::string_view::npos) {
            break;
        }
        name += ' ';
        wordStart = space + 1;
    }
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        name += ' ';
        name += pieces[i];
    }
    return name;
}

std::string WeaknessEvidence::sentence(const WeaknessRow& row) {
    std::string text =
        fmt::format("{} of {} {} {}", row.numerator, row.denominator, unit(row.kindID), predicate(row.kindID));
    // Without a trend the text stops after the predicate, as in "3 of 12 prayer switches came
    // late."
    if (row.trend) {
        const bool one = row.trend->sessionsConsidered == 1;
        const std::string_view noun =
            row.primaryWorld == WeaknessWorld::drill ? (one ? "drill" : "drills") : (one ? "attempt" : "attempts");
        text += fmt::format(" across your last {} {} \u2014 {}", row.trend->sessionsConsidered, noun,
                            weaknessTrendWord(row.trend->direction));
    }
    text += ".";
    return text;
}

std::string WeaknessEvidence::evidenceLine(const WeaknessRow& row) {
    // The percentage comes from the stored rate, not from the counts again: 1 of 3 is kept as
    // 0.3333 and shows as 33%.
    std::string text = fmt::format("{}% \u2014 {} of {} {}", RateRounding::wholePercent(row.rate), row.numerator,
                                   row.denominator, unit(row.kindID));
    if (row.trend) {
        text += fmt::format(" \u00b7 {}", weaknessTrendWord(row.trend->direction));
    }
    return text;
}

// The unit comes from the same lookup as the ranked rows, so a kind keeps its noun once it passes
// the gate.
std::string WeaknessEvidence::sampleGateLine(const WeaknessInsufficientSample& sample) {
    return fmt::format("({} of {} {} needed)", sample.have, sample.need, unit(sample.kindID));
}

}  // namespace orvane
