#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvane {

// The compared figures, in chip order.
enum class DpsCompareMetricKey { maxHit, accuracy, dps, ttk };

inline constexpr std::array<DpsCompareMetricKey, 4> allDpsCompareMetricKeys{
    DpsCompareMetricKey::maxHit, DpsCompareMetricKey::accuracy, DpsCompareMetricKey::dps, DpsCompareMetricKey::ttk};

std::string_view rawValue(DpsCompareMetricKey key);
// Exactly the four raw values, case-sensitive.
std::optional<DpsCompareMetricKey> dpsCompareMetricKeyFromRaw(std::string_view raw);
std::string_view chipLabel(DpsCompareMetricKey key);

}  // namespace orvane
