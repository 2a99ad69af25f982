/*
 * Turns ranked money methods into the short texts, column count and opacity that a list of cards
 * shows. The functions keep no state and work from their arguments alone, so they can be called in
 * any order. Rates go through GPFormatter, while counts and minutes go through std::to_string. The
 * eligible count, the eligibility text and the opacity all ask RankedMoneyMethod the same
 * question, so a dimmed card can't also be counted as eligible.
 */
#include "features/money/MoneyMakingPageText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "kit/GPFormatter.h"

namespace orvane {

std::string MoneyMakingPageText::countsLine(std::size_t eligible, std::size_t shown) {
    return std::to_string(eligible) + " eligible \u00b7 " + std::to_string(shown) + " shown";
}

std::size_t MoneyMakingPageText::eligibleCount(const std::vector<RankedMoneyMethod>& ranked) {
    return static_cast<std::size_t>(
        std::count_if(ranked.begin(), ranked.end(), [](const RankedMoneyMethod& entry) { return entry.isEligible(); }));
}

std::string MoneyMakingPageText::bandText(std::int64_t low, std::int64_t high) {
    return GPFormatter::gpPerHour(low) + " \u2013 " + GPFormatter::gpPerHour(high);
}

int MoneyMakingPageText::cardColumnCount(int width) {
    if (width >= 840) {
        return 3;
    }
    // Both bounds are inclusive: 840 gives three columns, 839 and 560 give two, and 559 gives one,
    // as do zero and negative widths.
    return width >= 560 ? 2 : 1;
}

namespace {

// A word with a capital after a small letter ("PvM") is a spelling of its own.
bool hasInnerCapital(const icu::UnicodeString& word) {
    bool seenLower = false;
    // Steps by code point rather than by UTF-16 unit, so a surrogate pair is tested as one
    // character.
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1)) {
        const UChar32 c = word.char32At(i);
        if (seenLower && u_isupper(c)) {
            return true;
        }
        // Updated after the test, so a capital is judged only by the letters before it: "PvM"
        // matches at the M, while "Pvm" and "PVM" don't.
        seenLower = seenLower || u_islower(c);
    }
    return false;
}

icu::UnicodeString capitalizedWord(icu::UnicodeString word) {
    if (word.isEmpty() || hasInnerCapital(word)) {
        return word;
    }
    // The root locale gives the same label under any user locale; Turkish rules, for example,
    // would turn "I" into a dotless i.
    word.toLower(icu::Locale::getRoot());
    // The first character may take two UTF-16 units, and cutting at a fixed index of 1 would split
    // it.
    const int32_t first = word.moveIndex32(0, 1);
    icu::UnicodeString head(word, 0, first);
    head.toUpper(icu::Locale::getRoot());
    return head + icu::UnicodeString(word, first);
}

}  // namespace

std::string MoneyMakingPageText::categoryLabel(const std::string& category) {
    // Word by word on spaces, so "slayer_task" stays one word.
    const auto text = icu::UnicodeString::fromUTF8(category);
    icu::UnicodeString result;
    int32_t start = 0;
    // With "a b" the passes start at 0 and 2, and the next start, 4, is past the length of 3. A
    // trailing space leads to one more pass with an empty word, which adds nothing.
    while (start <= text.length()) {
        int32_t end = text.indexOf(static_cast<UChar>(0x20), start);
        if (end < 0) {
            end = text.length();
        }
        result += capitalizedWord(icu::UnicodeString(text, start, end - start));
        if (end < text.length()) {
            // A space is put back only where one was found, so runs of spaces keep their length.
            result += static_cast<UChar>(0x20);
        }
        start = end + 1;
    }
    std::string out;
    result.toUTF8String(out);
    return out;
}

std::optional<std::string> MoneyMakingPageText::sessionLengthText(const std::optional<std::int64_t>& minutes) {
    if (!minutes) {
        return std::nullopt;
    }
    return "\u00b7 ~" + std::to_string(*minutes) + "m session";
}

std::string MoneyMakingPageText::personalLine(const MoneyMethodPersonalSummary& summary) {
    return "Your median " + GPFormatter::gpPerHour(summary.medianGPPerHour) + " over " +
           std::to_string(summary.sessionCount) + " sessions vs guide band";
}

MoneyMethodEligibilityText MoneyMakingPageText::eligibility(const RankedMoneyMethod& ranked) {
    if (ranked.isEligible()) {
        // Only skill levels come from a snapshot; a method without them is
        // eligible with no snapshot at all.
        const auto& requirements = ranked.method.requirements;
        if (!requirements.skills.empty()) {
            return {MoneyMethodEligibilityText::Kind::met, "Requirements met for your snapshot.", {}};
        }
        return {MoneyMethodEligibilityText::Kind::met,
                requirements.quests.empty() ? "No requirements listed." : "Quest requirements met.",
                {}};
    }
    // An ineligible method with no named shortfall is one that couldn't be judged, so it reads as
    // unknown rather than as missing something.
    auto shortfalls = ranked.missingRequirements();
    if (shortfalls.empty()) {
        return {MoneyMethodEligibilityText::Kind::unknown,
                "Requirements unknown \u2014 add quest progress or refresh Hiscores.",
                {}};
    }
    return {MoneyMethodEligibilityText::Kind::missing, {}, std::move(shortfalls)};
}

double MoneyMakingPageText::cardOpacity(const RankedMoneyMethod& ranked) {
    return ranked.isEligible() ? 1.0 : dimmedOpacity;
}

}  // namespace orvane
