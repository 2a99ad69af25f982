#pragma once

#include "features/practice/TrainerResultStore.h"

namespace orvane {

class DevAppModel;

// The classic trainers' view of the application model: results go through
// `recordDrillSimResult`, the same road as a finished drill's.
class DevAppTrainerResultStore final : public TrainerResultStore {
public:
    explicit DevAppTrainerResultStore(DevAppModel& model) : model_(model) {}

    std::optional<std::string> activeProfileID() const override;
    bool hasPlayerDatabase() const override;
    std::string playerDatabaseUnavailableText() const override;
    Instant now() const override;
    Task<std::optional<std::string>> recordSimResult(SimResult result) override;
    Signal<>& changed() override;

private:
    DevAppModel& model_;
};

}  // namespace orvane
