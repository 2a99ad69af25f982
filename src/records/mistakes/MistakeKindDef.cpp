#include "records/mistakes/MistakeKindDef.h"

#include <cmath>

namespace orvane {

std::optional<double> MistakeKindDef::constant(const std::string& name) const {
    const auto it = constants.find(name);
    if (it == constants.end()) {
        return std::nullopt;
    }
    return it->second.value;
}

std::optional<std::int64_t> MistakeKindDef::wholeConstant(const std::string& name) const {
    const auto value = constant(name);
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

std::int64_t MistakeKindDef::intConstant(const std::string& name, std::int64_t fallback) const {
    return wholeConstant(name).value_or(fallback);
}

FactSource MistakeKindDef::factSource() const {
    return sourceGrade == MistakeSourceGrade::inferred ? FactSource::inferred : FactSource::synced;
}

}  // namespace orvane
