#pragma once

#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// A named tuning constant of a mistake detector.
struct MistakeKindConstant {
    double value = 0;
    std::string note;

    // Keys "value" and "note", both required; throws JsonDecodingError.
    static MistakeKindConstant fromJson(const Json& value);

    bool operator==(const MistakeKindConstant&) const = default;
};

}  // namespace orvane
