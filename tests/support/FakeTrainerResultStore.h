/*
 * Stands in for the trainer's store: tests set the public fields that the overrides answer from,
 * then read back what was saved. Saving does not emit `changedSignal`, so a test that needs
 * listeners to run emits it itself.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "features/practice/TrainerResultStore.h"

namespace orvane::testing {

// A trainer store whose calls finish at once and are written down.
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
    Task<std::optional<std::string>> recordSimResult(SimResult result) override {
        calls.push_back("record");
        if (failure) {
            // The text comes back as the task's result, and `failure` stays set, so later saves
            // fail too until the test clears it. A failed save is counted in `calls` but not in
            // `saved`.
            issue = failure;
            co_return failure;
        }
        saved.push_back(std::move(result));
        co_return std::nullopt;
    }
    Signal<>& changed() override { return changedSignal; }
};

}  // namespace orvane::testing
