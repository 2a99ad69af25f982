/*
 * Maps the compared figures to raw keys and short chip labels, and raw keys back to figures.
 * Parsing tests each entry of allDpsCompareMetricKeys against rawValue, so a key missing from that
 * array could be written but not read back.
 */
#include "features/dps/DpsCompareMetricKey.h"

namespace orvane {

std::string_view rawValue(DpsCompareMetricKey key) {
    switch (key) {
        case DpsCompareMetricKey::maxHit:
            return "maxHit";
        case DpsCompareMetricKey::accuracy:
            return "accuracy";
        case DpsCompareMetricKey::dps:
            return "dps";
        case DpsCompareMetricKey::ttk:
            return "ttk";
    }
    return {};
}

std::optional<DpsCompareMetricKey> dpsCompareMetricKeyFromRaw(std::string_view raw) {
    for (const auto key : allDpsCompareMetricKeys) {
        if (rawValue(key) == raw) {
            return key;
        }
    }
    return std::nullopt;
}

// Display text only: "Acc" does not parse back, while "accuracy" does.
std::string_view chipLabel(DpsCompareMetricKey key) {
    switch (key) {
        case DpsCompareMetricKey::maxHit:
            return "Max";
        case DpsCompareMetricKey::accuracy:
            return "Acc";
        case DpsCompareMetricKey::dps:
            return "DPS";
        case DpsCompareMetricKey::ttk:
            return "TTK";
    }
    return {};
}

}  // namespace orvane
