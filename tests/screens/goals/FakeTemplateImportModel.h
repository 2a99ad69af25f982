/*
 * An in-memory model for template imports: a write appends to a plain vector and answers with no
 * text, or, while a refusal is set, stores nothing and answers with that text.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/goals/TemplateImportModel.h"

namespace orvane::testing {

// Answers at once; records what the import stored.
class FakeTemplateImportModel : public TemplateImportModel {
public:
    std::optional<std::string> profileID = std::string("p1");
    Instant clockTime = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
    // Not used up by a write: goals and routines alike are refused until the test resets it.
    std::optional<std::string> refusal;  // what the next writes answer
    std::vector<PlayerGoal> goals;
    std::vector<PlayerRoutine> routines;
    // Nothing here emits this, so a test that changes profileID has to emit it itself.
    Signal<> changed;

    std::optional<std::string> activeProfileID() const override { return profileID; }
    Instant now() const override { return clockTime; }
    Task<std::optional<std::string>> addGoal(PlayerGoal goal) override {
        if (!refusal) {
            goals.push_back(goal);
        }
        co_return refusal;
    }
    Task<std::optional<std::string>> addRoutine(PlayerRoutine routine) override {
        if (!refusal) {
            routines.push_back(routine);
        }
        co_return refusal;
    }
    Signal<>& activeProfileChanged() override { return changed; }
};

}  // namespace orvane::testing
