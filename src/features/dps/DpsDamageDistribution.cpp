/*
 * Models random damage as a vector of chances indexed by damage, and builds new distributions from
 * old ones. uniform makes the starting roll, the transforming methods move chance between damage
 * values, and plus joins independent hitsplats into one attack. The transforms collect their
 * results through add, which merges chances landing on the same damage. The vector holds at least
 * one entry, which the direct access to index 0 relies on.
 */
#include "features/dps/DpsDamageDistribution.h"

#include <algorithm>

namespace orvane {

namespace {

double chanceOf(const DpsFraction& fraction) {
    return static_cast<double>(fraction.numerator) / static_cast<double>(fraction.denominator);
}

}  // namespace

void DpsDamageDistribution::add(std::int64_t damage, double chance) {
    // Negative damage is counted as 0, so its chance is kept in the total.
    const auto index = static_cast<std::size_t>(std::max<std::int64_t>(0, damage));
    if (index >= chances_.size()) {
        chances_.resize(index + 1, 0.0);
    }
    chances_[index] += chance;
}

DpsDamageDistribution DpsDamageDistribution::uniform(DpsHitRange range) {
    const std::int64_t low = std::max<std::int64_t>(0, range.min);
    const std::int64_t high = std::max(low, range.max);
    std::vector<double> chances(static_cast<std::size_t>(high) + 1, 0.0);
    // Both ends count: 0..4 gives five values of 0.2 each. A reversed range such as 3..1 was
    // collapsed to 3 above and puts the full chance there.
    const double each = 1.0 / static_cast<double>(high - low + 1);
    for (std::int64_t d = low; d <= high; ++d) {
        chances[static_cast<std::size_t>(d)] = each;
    }
    return DpsDamageDistribution(std::move(chances));
}

DpsDamageDistribution DpsDamageDistribution::spread(const std::function<DpsHitRange(std::int64_t)>& band) const {
    DpsDamageDistribution result(std::vector<double>(1, 0.0));
    for (std::size_t d = 0; d < chances_.size(); ++d) {
        if (chances_[d] == 0) {
            continue;
        }
        const DpsHitRange range = band(static_cast<std::int64_t>(d));
        // A chance of 0.3 over the band 2..4 adds 0.1 to each value. The band must not end below
        // its start, or the loop adds nothing and that chance drops out of the total.
        const double each = chances_[d] / static_cast<double>(range.max - range.min + 1);
        for (std::int64_t to = range.min; to <= range.max; ++to) {
            result.add(to, each);
        }
    }
    return result;
}

DpsDamageDistribution DpsDamageDistribution::map(const std::function<std::int64_t(std::int64_t)>& damage) const {
    // A band of one value moves the whole chance, and damages mapped to the same value add up.
    return spread([&damage](std::int64_t d) {
        const std::int64_t to = damage(d);
        return DpsHitRange{to, to};
    });
}

DpsDamageDistribution DpsDamageDistribution::withProc(const DpsDamageProc& proc) const {
    const double chance = chanceOf(proc.chance);
    DpsDamageDistribution result(std::vector<double>(1, 0.0));
    for (std::size_t d = 0; d < chances_.size(); ++d) {
        if (chances_[d] == 0) {
            continue;
        }
        const auto damage = static_cast<std::int64_t>(d);
        result.add(damage, chances_[d] * (1 - chance));
        result.add(proc.factor.of(damage) + proc.bonus, chances_[d] * chance);
    }
    return result;
}

DpsDamageDistribution DpsDamageDistribution::limitedByDraw(std::int64_t limit) const {
    const std::int64_t top = std::max<std::int64_t>(0, limit);
    const double each = 1.0 / static_cast<double>(top + 1);
    DpsDamageDistribution result(std::vector<double>(1, 0.0));
    for (std::size_t d = 0; d < chances_.size(); ++d) {
        if (chances_[d] == 0) {
            continue;
        }
        for (std::int64_t x = 0; x <= top; ++x) {
            // With a limit of 2, damage 5 becomes 0, 1 or 2 at a third each, while damage 1 ends
            // as 0 with one third and as 1 with two thirds.
            result.add(std::min(static_cast<std::int64_t>(d), x), chances_[d] * each);
        }
    }
    return result;
}

DpsDamageDistribution DpsDamageDistribution::withAccurateZeroAsOne() const {
    // A highest damage of at least 1 also guarantees that index 1 exists. This step belongs before
    // withHitChance, since afterwards the chance at 0 includes misses, which would then deal 1 as
    // well.
    if (highest() < 1) {
        return *this;
    }
    DpsDamageDistribution result(chances_);
    result.chances_[1] += result.chances_[0];
    result.chances_[0] = 0;
    return result;
}

DpsDamageDistribution DpsDamageDistribution::withHitChance(double hitChance) const {
    DpsDamageDistribution result(chances_);
    for (double& chance : result.chances_) {
        chance *= hitChance;
    }
    // Misses join the accurate zeros: with a hit chance of 0.6 and 0.25 at zero, the result is
    // 0.15 + 0.4 = 0.55.
    result.chances_[0] += 1 - hitChance;
    return result;
}

DpsDamageDistribution DpsDamageDistribution::plus(const DpsDamageDistribution& other) const {
    // The largest sum is the two last indices added together, hence one entry less than both sizes
    // combined.
    std::vector<double> sum(chances_.size() + other.chances_.size() - 1, 0.0);
    for (std::size_t a = 0; a < chances_.size(); ++a) {
        if (chances_[a] == 0) {
            continue;
        }
        for (std::size_t b = 0; b < other.chances_.size(); ++b) {
            sum[a + b] += chances_[a] * other.chances_[b];
        }
    }
    return DpsDamageDistribution(std::move(sum));
}

double DpsDamageDistribution::mean() const {
    double total = 0;
    for (std::size_t d = 1; d < chances_.size(); ++d) {
        total += static_cast<double>(d) * chances_[d];
    }
    return total;
}

std::int64_t DpsDamageDistribution::highest() const {
    // The test comes before the decrement, so the unsigned index visits the last entry down to 0.
    // Trailing entries without chance are skipped.
    for (std::size_t d = chances_.size(); d-- > 0;) {
        if (chances_[d] > 0) {
            return static_cast<std::int64_t>(d);
        }
    }
    return 0;
}

}  // namespace orvane
