#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "sim/DrillState.h"

// A drill state written out field by field in a fixed order, and its SHA-256:
// two runs that should be identical can be compared by one line.
namespace orvane::DrillStateDigest {

// Every field of the state; sets and maps in key order, so equal states give equal text.
nlohmann::ordered_json canonicalJson(const DrillState& state);
// Lower-case hexadecimal SHA-256 of the compact canonical JSON.
std::string sha256(const DrillState& state);

}  // namespace orvane::DrillStateDigest
