#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "features/sessions/SessionTimelineEntry.h"

namespace orvane {

// Where each of a timeline's entries stood among the entries shown before,
// if it did, so a row already written is kept. Matched in order from the
// first shown entry on, as events stream in (new entries on top, the oldest
// leaving below); looked up by id only past a break in that order, so a long
// timeline is not hashed again for every event.
struct SessionTimelinePlaces {
    static std::vector<std::optional<std::size_t>> shownPlaces(const std::vector<SessionTimelineEntry>& shown,
                                                               const std::vector<SessionTimelineEntry>& entries);
};

}  // namespace orvane
