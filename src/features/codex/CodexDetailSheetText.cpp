/*
 * Turns tabs and optional numbers into the sheets' texts; tabTitle and tabFromTitle must spell the
 * titles alike, or a chosen tab would not map back.
 */
#include "features/codex/CodexDetailSheetText.h"

#include "kit/LocalizedFormatter.h"

namespace orvane {

std::string_view CodexDetailSheetText::tabTitle(CodexBossDetailTab tab) {
    return tab == CodexBossDetailTab::overview ? "Overview" : "Learn";
}

// The match is exact, so "learn" gives nullopt rather than a default tab.
std::optional<CodexBossDetailTab> CodexDetailSheetText::tabFromTitle(std::string_view title) {
    if (title == "Overview") {
        return CodexBossDetailTab::overview;
    }
    if (title == "Learn") {
        return CodexBossDetailTab::learn;
    }
    return std::nullopt;
}

std::string CodexDetailSheetText::highAlch(const std::optional<std::int64_t>& value,
                                           const LocalizedFormatter& formatter) {
    // The unit goes only with a known value; a stored 0 is known and does not become a dash.
    return value ? formatter.grouped(*value) + " gp" : std::string("—");
}

std::string CodexDetailSheetText::grouped(const std::optional<std::int64_t>& value,
                                          const LocalizedFormatter& formatter) {
    return value ? formatter.grouped(*value) : std::string("—");
}

}  // namespace orvane
