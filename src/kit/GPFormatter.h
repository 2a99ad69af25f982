#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// Gold amounts and hourly rates as short text: exact below a thousand,
// whole thousands below a million, millions with one decimal above.
// Independent of the process locale.
class GPFormatter {
public:
    static std::string string(std::int64_t amount);
    static std::string gpPerHour(std::int64_t rate);
};

}  // namespace orvane
