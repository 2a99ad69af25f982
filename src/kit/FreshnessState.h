#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"
#include "foundation/JsonFwd.h"

namespace orvane {

// Where shown data came from and how current it is.
enum class FreshnessState { bundled, cached, stale, refreshing, failed };

template <>
struct EnumText<FreshnessState> {
    static constexpr std::array<std::pair<FreshnessState, std::string_view>, 5> values{{
        {FreshnessState::bundled, "bundled"},
        {FreshnessState::cached, "cached"},
        {FreshnessState::stale, "stale"},
        {FreshnessState::refreshing, "refreshing"},
        {FreshnessState::failed, "failed"},
    }};
};

// Coded as its raw value; decoding any other value throws JsonDecodingError.
void to_json(Json& json, FreshnessState state);
void from_json(const Json& json, FreshnessState& state);

}  // namespace orvane
