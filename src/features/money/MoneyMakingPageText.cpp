#include "features/money/MoneyMakingPageText.h"

#include <unicode/locid.h>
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
    return width >= 560 ? 2 : 1;
}

std::string MoneyMakingPageText::categoryLabel(const std::string& category) {
    // Word by word on spaces, so "slayer_task" stays one word.
    auto text = icu::UnicodeString::fromUTF8(category);
    text.toLower(icu::Locale::getRoot());
    bool wordStart = true;
    icu::UnicodeString result;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        const int32_t next = text.moveIndex32(i, 1);
        icu::UnicodeString piece(text, i, next - i);
        if (wordStart && c != 0x20) {
            piece.toUpper(icu::Locale::getRoot());
        }
        wordStart = c == 0x20;
        result += piece;
        i = next;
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
