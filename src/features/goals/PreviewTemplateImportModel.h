#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/goals/TemplateImportModel.h"

namespace orvane {

// Imports kept in memory, for previews, galleries and tests.
class PreviewTemplateImportModel final : public TemplateImportModel {
public:
    std::optional<std::string> profileID;
    Instant clockNow{};
    // Where imported routines go; they are kept in `routines` without one.
    std::function<void(PlayerRoutine)> routineSink;
    std::vector<PlayerRoutine> routines;
    // Where imported goals go; they are kept in `goals` without one.
    std::function<void(PlayerGoal)> goalSink;
    std::vector<PlayerGoal> goals;

    std::optional<std::string> activeProfileID() const override { return profileID; }
    Instant now() const override { return clockNow; }
    Task<std::optional<std::string>> addGoal(PlayerGoal goal) override;
    Task<std::optional<std::string>> addRoutine(PlayerRoutine routine) override;
    Signal<>& activeProfileChanged() override { return changed_; }

    void announceProfileChange() { changed_.emit(); }

private:
    Signal<> changed_;
};

}  // namespace orvane
