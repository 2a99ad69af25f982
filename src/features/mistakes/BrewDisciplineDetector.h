#pragma once

#include <set>
#include <string>

#include "features/mistakes/MistakeDetector.h"

namespace orvane {

// Brews not followed by a restore within the window ("restoreFollowUpTicks");
// one event per wave. Item names are matched by lower-case fragments.
class BrewDisciplineDetector final : public MistakeDetector {
public:
    BrewDisciplineDetector(std::set<std::string> brewItemNames, std::set<std::string> restoreItemNames);

    static const std::set<std::string>& defaultBrewItemNames();
    static const std::set<std::string>& defaultRestoreItemNames();
    // The trimmed, lower-cased name holds one of the non-empty fragments.
    static bool matches(const std::optional<std::string>& itemName, const std::set<std::string>& fragments);

    const std::string& kindID() const override { return kindID_; }
    std::vector<MistakeEvent> detect(const MistakeDetectionContext& context) const override;

private:
    std::string kindID_ = "brew-discipline";
    std::set<std::string> brewItemNames_;
    std::set<std::string> restoreItemNames_;
};

}  // namespace orvane
