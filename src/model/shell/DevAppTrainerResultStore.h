#pragma once

#include "features/practice/TrainerResultStore.h"

namespace orvane {

class DevAppModel;

// The classic trainers' view of the application model.
class DevAppTrainerResultStore final : public TrainerResultStore {
public:
    explicit DevAppTrainerResultStore(DevAppModel& model) : model_(model) {}

    std::optional<std::string> activeProfileID() const override;
    bool hasPlayerDatabase() const override;
    std::string playerDatabaseUnavailableText() const override;
    Instant now() const override;
    Task<void> saveSimResult(SimResult result) override;
    Task<void> loadSimResults() override;
    Task<void> deriveMistakeEvents(std::string profileID) override;
    void setSimResultsIssue(std::string text) override;
    Signal<>& changed() override;

private:
    DevAppModel& model_;
};

}  // namespace orvane
