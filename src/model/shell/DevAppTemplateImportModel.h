/*
 * Lets the template import control store a goal or a routine through the application model, each
 * add yielding no value on success or the text to show on failure.
 */
#pragma once

#include <vector>

#include "features/goals/TemplateImportModel.h"

namespace orvane {

class DevAppModel;

// The template import control's view of the application model.
class DevAppTemplateImportModel final : public TemplateImportModel {
public:
    explicit DevAppTemplateImportModel(DevAppModel& model);

    std::optional<std::string> activeProfileID() const override;
    Instant now() const override;
    Task<std::optional<std::string>> addGoal(PlayerGoal goal) override;
    Task<std::optional<std::string>> addRoutine(PlayerRoutine routine) override;
    Signal<>& activeProfileChanged() override { return changed_; }

private:
    // Called right after an add came back false, because it reads the model's current issue.
    std::optional<std::string> failureText() const;

    DevAppModel& model_;
    Signal<> changed_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
