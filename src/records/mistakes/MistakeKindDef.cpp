/*
 * Looks up a kind's tuning constants by name and checks them before use. The checked forms build
 * on constant and wholeConstant, so the range rule sits in one place.
 */
#include "records/mistakes/MistakeKindDef.h"

#include <cmath>

namespace orvane {

std::optional<double> MistakeKindDef::constant(const std::string& constantName) const {
    const auto it = constants.find(constantName);
    if (it == constants.end()) {
        return std::nullopt;
    }
    return it->second.value;
}

std::optional<std::int64_t> MistakeKindDef::wholeConstant(const std::string& constantName) const {
    const auto value = constant(constantName);
    // NaN would pass both range comparisons below and reach the cast, which is undefined for it.
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    const double whole = std::trunc(*value);
    // 2^63 itself does not fit; -2^63 does.
    if (whole >= 9223372036854775808.0 || whole < -9223372036854775808.0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole);
}

std::optional<double> MistakeKindDef::usableConstant(const std::string& constantName) const {
    // The whole form serves just as a check; 2.75 comes back as 2.75, not 2.
    if (!wholeConstant(constantName)) {
        return std::nullopt;
    }
    return constant(constantName);
}

std::int64_t MistakeKindDef::intConstant(const std::string& constantName, std::int64_t fallback) const {
    return wholeConstant(constantName).value_or(fallback);
}

FactSource MistakeKindDef::factSource() const {
    // Grades other than inferred map to synced.
    return sourceGrade == MistakeSourceGrade::inferred ? FactSource::inferred : FactSource::synced;
}

}  // namespace orvane
