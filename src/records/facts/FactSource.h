/*
 * Lists the origins of a fact and gives each its raw text through EnumText; a new FactObservation
 * starts as unknown.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// Where an observed fact came from.
enum class FactSource { publicData, synced, inferred, manual, unknown };

template <>
struct EnumText<FactSource> {
    // "public" is a C++ keyword, so that enumerator is called publicData and differs from its
    // text.
    static constexpr std::array<std::pair<FactSource, std::string_view>, 5> values{{
        {FactSource::publicData, "public"},
        {FactSource::synced, "synced"},
        {FactSource::inferred, "inferred"},
        {FactSource::manual, "manual"},
        {FactSource::unknown, "unknown"},
    }};
};

}  // namespace orvane
