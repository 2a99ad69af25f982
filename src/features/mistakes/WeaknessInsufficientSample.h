#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// A mistake kind that has not yet had enough opportunities to be ranked.
struct WeaknessInsufficientSample {
    std::string kindID;
    std::string kindName;
    std::int64_t have = 0;  // the larger world's opportunities
    std::int64_t need = 0;  // the kind's sample gate
    std::optional<std::string> encounterSlug;

    // The kind id, "@", and the scope's slug or "*".
    std::string id() const;

    friend bool operator==(const WeaknessInsufficientSample&, const WeaknessInsufficientSample&) = default;
};

}  // namespace orvane
