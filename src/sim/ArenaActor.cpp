/*
 * Builds a footprint with a side of at least 1, keeping maxX and maxY at or beyond the origin.
 */
#include "sim/ArenaActor.h"

#include <algorithm>
#include <utility>

namespace orvane {

ArenaActor ArenaActor::make(std::string id, std::string kind, std::int64_t size, TilePoint origin) {
    return ArenaActor{std::move(id), std::move(kind), std::max<std::int64_t>(1, size), origin};
}

}  // namespace orvane
