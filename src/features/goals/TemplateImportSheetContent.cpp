/*
 * Builds the short texts of the template import flow from plain values; the functions hold no
 * state, and a missing count line tells the caller there is nothing to count.
 */
#include "features/goals/TemplateImportSheetContent.h"

namespace orvane {

std::string TemplateImportSheetContent::openMessage(std::string_view importKind) {
    return "Choose an Orvane RS " + std::string(importKind) + " template";
}

std::optional<std::string> TemplateImportSheetContent::countLine(std::int64_t stepCount) {
    if (stepCount < 1) {
        return std::nullopt;
    }
    return std::to_string(stepCount) + (stepCount == 1 ? " step" : " steps") + " or milestones";
}

std::string TemplateImportSheetContent::importedStatus(std::string_view title) {
    return "Imported " + std::string(title) + ".";
}

}  // namespace orvane
