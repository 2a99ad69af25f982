#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/practice/TrainerResultStore.h"

namespace orvane::testing {

// A trainer store whose calls finish at once and are written down in order.
class FakeTrainerResultStore final : public TrainerResultStore {
public:
    std::optional<std::string> profileID = std::string("p1");
    bool database = true;
    std::optional<std::string> failure;  // what the next saves throw
    Instant clockNow = Instant(std::chrono::milliseconds(1'700'000'000'000));

    std::vector<SimResult> saved;
    std::vector<std::string> calls;
    std::optional<std::string> issue;
    Signal<> changedSignal;

    std::optional<std::string> activeProfileID() const override { return profileID; }
    bool hasPlayerDatabase() const override { return database; }
    std::string playerDatabaseUnavailableText() const override { return "No player database is open."; }
    Instant now() const override { return clockNow; }
    Task<void> saveSimResult(SimResult result) override {
        calls.push_back("save");
        if (failure) {
            throw std::runtime_error(*failure);
        }
        saved.push_back(std::move(result));
        co_return;
    }
    Task<void> loadSimResults() override {
        calls.push_back("load");
        co_return;
    }
    Task<void> deriveMistakeEvents(std::string profile) override {
        calls.push_back("derive " + profile);
        co_return;
    }
    void setSimResultsIssue(std::string text) override { issue = std::move(text); }
    Signal<>& changed() override { return changedSignal; }
};

}  // namespace orvane::testing
