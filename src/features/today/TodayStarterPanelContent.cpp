/*
 * Formats minutes as a label without converting to hours: 90 gives "90m window".
 */
#include "features/today/TodayStarterPanelContent.h"

namespace orvane {

std::string TodayStarterPanelContent::windowText(std::int64_t minutes) { return std::to_string(minutes) + "m window"; }

}  // namespace orvane
