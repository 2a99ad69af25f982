#pragma once

#include <cstdint>

namespace orvane {

// One item stack read from a bank capture, before pricing.
struct BankItemLine {
    std::int64_t itemID = 0;
    std::int64_t quantity = 0;

    friend bool operator==(const BankItemLine&, const BankItemLine&) = default;
};

}  // namespace orvane
