#pragma once

namespace orvane {

// How a Today panel header shows its detail: plain text, or on a shield
// badge beside the word "Score".
enum class TodayPanelDetailStyle { text, score };

}  // namespace orvane
