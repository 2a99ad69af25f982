/*
 * Picks the headline by the variant's index, so the numbers here must follow the order in which
 * `Case` lists its alternatives.
 */
#include "features/sessions/ShareCardKind.h"

namespace orvane {

std::string_view ShareCardKind::headline() const {
    switch (case_.index()) {
        case 0:
            return "New personal best";
        case 1:
            return "Level up";
        case 2:
            return "Big drop";
        case 3:
            return "Week in review";
        default:
            return "Attempt trend";
    }
}

}  // namespace orvane
