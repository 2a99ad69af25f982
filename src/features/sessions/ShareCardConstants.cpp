/*
 * Picks a fixed file name by the position of the held case in `ShareCardKind::Case`, so reordering
 * that variant means renumbering this switch; the default takes the last case, the attempt trend.
 */
#include "features/sessions/ShareCardConstants.h"

#include "features/sessions/ShareCardKind.h"

namespace orvane {

std::string_view ShareCardConstants::fileName(const ShareCardKind& kind) {
    switch (kind.value().index()) {
        case 0:
            return "orvane-pb.png";
        case 1:
            return "orvane-level-up.png";
        case 2:
            return "orvane-big-drop.png";
        case 3:
            return "orvane-week-review.png";
        default:
            return "orvane-attempt-trend.png";
    }
}

}  // namespace orvane
