#pragma once

#include <string>
#include <vector>

#include "features/sessions/ShareCardPayload.h"
#include "foundation/Instant.h"

namespace orvane {

class LocalizedFormatter;

// Every text of one card with the look it is drawn in, so the drawing only
// lays it out and paints it.
struct ShareCardContent {
    enum class Weight { medium, semibold, bold, heavy };
    enum class Role { primary, secondary, accent };

    struct Text {
        std::string text;
        double size = 0;
        Weight weight = Weight::medium;
        Role role = Role::primary;
        // 0: wraps without limit; otherwise cut with an ellipsis on the last line.
        int maxLines = 0;
        // Digits that must line up from card to card.
        bool tabularDigits = false;
        double opacity = 1;
    };
    // A title over its value, 4 apart.
    struct Metric {
        Text title;
        Text value;
    };
    // One child of the main block: a line, or metrics (one stacked metric,
    // or several side by side on their first baseline).
    struct BlockItem {
        Text line;
        std::vector<Metric> metrics;
    };

    std::string headline;
    double blockSpacing = 12;
    std::vector<BlockItem> block;
    Text footerName;
    Text footerDate;

    // The texts of a card drawn at `drawnAt`; dates read in the formatter's
    // locale and time zone.
    static ShareCardContent make(const ShareCardPayload& payload, const LocalizedFormatter& format, Instant drawnAt);
};

}  // namespace orvane
