#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "records/dps/DpsLoadoutLevels.h"

namespace orvane {

// The loadout a sharing file carries: no profile, no owner, no times.
struct ExportedDpsLoadout {
    std::string name;
    std::string style;  // a combat style's raw value, checked on import
    DpsLoadoutLevels levels;
    std::map<std::string, std::int64_t> loadout;  // slot key → item id
    std::optional<std::string> prayer;
    std::optional<std::string> potion;
    std::optional<std::string> spell;

    friend bool operator==(const ExportedDpsLoadout&, const ExportedDpsLoadout&) = default;
};

}  // namespace orvane
