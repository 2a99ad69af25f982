#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/money/MoneyMethodPersonalSummary.h"
#include "records/money/RankedMoneyMethod.h"

namespace orvane {

// What a method card says about requirements: met, unknown, or the
// shortfalls in the evaluator's words.
struct MoneyMethodEligibilityText {
    enum class Kind { met, unknown, missing };
    Kind kind = Kind::unknown;
    std::string text;                     // the met or unknown sentence; empty when missing
    std::vector<std::string> shortfalls;  // only when missing

    friend bool operator==(const MoneyMethodEligibilityText&, const MoneyMethodEligibilityText&) = default;
};

// The money-making page's texts and layout rules; integers are plain digits.
class MoneyMakingPageText {
public:
    static constexpr double dimmedOpacity = 0.82;

    // "7 eligible · 19 shown"
    static std::string countsLine(std::size_t eligible, std::size_t shown);
    static std::size_t eligibleCount(const std::vector<RankedMoneyMethod>& ranked);
    // "250K/hr – 1.2M/hr" (en dash).
    static std::string bandText(std::int64_t low, std::int64_t high);
    // 3 columns from 840 px, 2 from 560, else 1.
    static int cardColumnCount(int width);
    // Each word's first letter upper case, the rest lower ("Skilling Combat"),
    // except a word spelt with an inner capital, which stays as it is ("PvM").
    static std::string categoryLabel(const std::string& category);
    // "· ~45m session"; nothing without minutes.
    static std::optional<std::string> sessionLengthText(const std::optional<std::int64_t>& minutes);
    // "Your median 400K/hr over 5 sessions vs guide band"
    static std::string personalLine(const MoneyMethodPersonalSummary& summary);
    static MoneyMethodEligibilityText eligibility(const RankedMoneyMethod& ranked);
    // 1 for an eligible method, 0.82 otherwise.
    static double cardOpacity(const RankedMoneyMethod& ranked);

    MoneyMakingPageText() = delete;
};

}  // namespace orvane
