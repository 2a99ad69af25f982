/*
 * Holds exactly one of five kinds of moment in a variant, each with the data its card needs.
 * Callers build it from one of the nested structs, then read it through `as`, which gives null for
 * the other cases, or through the index of `value()`. That index is the position in `Case`, and
 * the headline and file name switches depend on it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "features/today/WeekInReviewSummary.h"
#include "foundation/Instant.h"

namespace orvane {

// The moment one share card shows. Equal when the same case holds equal
// values; instants compare exactly.
class ShareCardKind {
public:
    // Equality is member by member, so the same boss and time at another instant is a different
    // moment.
    struct PersonalBest {
        std::string boss;
        double seconds = 0;
        Instant at;
        friend bool operator==(const PersonalBest&, const PersonalBest&) = default;
    };
    struct LevelUp {
        std::string skill;
        std::int64_t level = 0;
        Instant at;
        friend bool operator==(const LevelUp&, const LevelUp&) = default;
    };
    // The threshold for big drops is not checked here; a value of any size or sign can be stored.
    struct BigDrop {
        std::string itemSummary;
        std::int64_t valueGP = 0;
        Instant at;
        friend bool operator==(const BigDrop&, const BigDrop&) = default;
    };
    struct WeekReview {
        WeekInReviewSummary summary;
        friend bool operator==(const WeekReview&, const WeekReview&) = default;
    };
    struct AttemptTrend {
        std::string encounter;
        std::int64_t attemptCount = 0;
        // Both waves are optional, so "no wave known" stays apart from wave 0.
        std::optional<std::int64_t> bestWave;
        std::optional<double> medianWave;
        std::string sentence;
        friend bool operator==(const AttemptTrend&, const AttemptTrend&) = default;
    };

    using Case = std::variant<PersonalBest, LevelUp, BigDrop, WeekReview, AttemptTrend>;

    // These constructors are deliberately usable as conversions: a `LevelUp` can be passed where a
    // `ShareCardKind` is expected.
    ShareCardKind(PersonalBest value) : case_(std::move(value)) {}
    ShareCardKind(LevelUp value) : case_(std::move(value)) {}
    ShareCardKind(BigDrop value) : case_(std::move(value)) {}
    ShareCardKind(WeekReview value) : case_(std::move(value)) {}
    ShareCardKind(AttemptTrend value) : case_(std::move(value)) {}

    const Case& value() const { return case_; }
    template <typename T>
    const T* as() const {
        // The pointer looks into this object, so it ends with it and must not be kept past an
        // assignment to it.
        return std::get_if<T>(&case_);
    }

    // The line under the program's name at the top of the card.
    std::string_view headline() const;

    friend bool operator==(const ShareCardKind&, const ShareCardKind&) = default;

private:
    Case case_;
};

}  // namespace orvane
