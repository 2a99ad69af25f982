/*
 * Turns the stored text into the tool to show and writes a new choice back as text. current reads
 * both keys and leaves the decision to resolve, which needs no store.
 */
#include "features/tools/ToolsSectionChoice.h"

#include "foundation/UserDefaults.h"

namespace orvane {

ToolsSection ToolsSectionChoice::resolve(const std::optional<std::string>& storedRaw,
                                         bool backgroundPracticeRequested) {
    // The practice request wins over the stored choice without changing it, so that choice applies
    // again once the request is gone.
    if (backgroundPracticeRequested) {
        return ToolsSection::practice;
    }
    if (storedRaw) {
        if (const auto section = fromString<ToolsSection>(*storedRaw)) {
            return *section;
        }
    }
    return fallback;
}

ToolsSection ToolsSectionChoice::current(const UserDefaults& defaults) {
    return resolve(defaults.stringValue(sectionKey), defaults.stringValue(backgroundPracticeKey).has_value());
}

void ToolsSectionChoice::choose(UserDefaults& defaults, ToolsSection section) {
    // Writes the text form that resolve parses back with fromString.
    defaults.setValue(sectionKey, std::string(toString(section)));
}

bool toolsTabBarIsGrouped(double barWidth) { return barWidth >= 600.0; }

}  // namespace orvane
