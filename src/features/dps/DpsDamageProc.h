#pragma once

#include <cstdint>

#include "features/dps/DpsFraction.h"

namespace orvane {

// A chance that an accurate hitsplat's damage d becomes factor.of(d) + bonus.
struct DpsDamageProc {
    DpsFraction chance;
    DpsFraction factor;
    std::int64_t bonus = 0;

    friend bool operator==(const DpsDamageProc&, const DpsDamageProc&) = default;
};

}  // namespace orvane
