#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "features/dps/DpsDamageProc.h"
#include "features/dps/DpsHitRange.h"

namespace orvane {

// The chance of each damage value of a hitsplat or an attack; index = damage.
class DpsDamageDistribution {
public:
    DpsDamageDistribution() : chances_{1.0} {}

    static DpsDamageDistribution uniform(DpsHitRange range);

    // Each damage d spread uniformly over the band spread(d) returns.
    DpsDamageDistribution spread(const std::function<DpsHitRange(std::int64_t)>& band) const;
    DpsDamageDistribution map(const std::function<std::int64_t(std::int64_t)>& damage) const;
    DpsDamageDistribution withProc(const DpsDamageProc& proc) const;
    // Each damage d becomes min(d, x) for x drawn uniformly from 0..limit.
    DpsDamageDistribution limitedByDraw(std::int64_t limit) const;
    // An accurate roll of 0 deals 1, unless nothing above 0 could be dealt.
    DpsDamageDistribution withAccurateZeroAsOne() const;
    // This distribution with the given chance, 0 damage otherwise.
    DpsDamageDistribution withHitChance(double hitChance) const;
    // The distribution of the sum of two independent draws.
    DpsDamageDistribution plus(const DpsDamageDistribution& other) const;

    double mean() const;
    // The highest damage with a chance above zero.
    std::int64_t highest() const;
    const std::vector<double>& chances() const { return chances_; }

private:
    explicit DpsDamageDistribution(std::vector<double> chances) : chances_(std::move(chances)) {}
    void add(std::int64_t damage, double chance);

    std::vector<double> chances_;
};

}  // namespace orvane
