#pragma once

#include <cstdint>
#include <string>

#include "features/bank/BankHoldingMoverKind.h"

namespace orvane {

// One item whose stack differs between an older and a newer capture.
struct BankHoldingMover {
    std::int64_t itemID = 0;
    std::string name;
    std::int64_t quantityDelta = 0;
    std::int64_t valueDeltaGP = 0;
    BankHoldingMoverKind kind = BankHoldingMoverKind::gained;

    friend bool operator==(const BankHoldingMover&, const BankHoldingMover&) = default;
};

}  // namespace orvane
