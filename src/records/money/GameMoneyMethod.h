/*
 * Holds one money-making method as plain data, joining its hourly range and requirements with its
 * sources and optional detail.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/content/ContentRequirements.h"
#include "records/money/MoneyMethodDetail.h"
#include "records/money/MoneyMethodIntensity.h"
#include "records/money/MoneyMethodSources.h"

namespace orvane {

// A money-making method.
struct GameMoneyMethod {
    std::string slug;
    std::string name;
    std::int64_t gpHrLow = 0;
    std::int64_t gpHrHigh = 0;
    std::string category;
    MoneyMethodIntensity intensity = MoneyMethodIntensity::low;
    ContentRequirements requirements;
    bool ironmanOk = false;
    std::string wikiURL;
    // Empty means no estimate, which is distinct from 0 minutes.
    std::optional<std::int64_t> estMinutes;
    MoneyMethodSources sources;
    // May be absent, so check it before reading steps or item lines.
    std::optional<MoneyMethodDetail> detail;

    bool operator==(const GameMoneyMethod&) const = default;
};

}  // namespace orvane
