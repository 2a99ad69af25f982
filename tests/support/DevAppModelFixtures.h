/*
 * Supplies profile and hiscores values, and a test base whose model has finished bootstrapping
 * before the test body starts. Tests change the store directly or run model operations through the
 * harness.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/DevAppModel.h"
#include "support/DevAppModelHarness.h"

namespace orvane::testing {

// Without an rsn the id doubles as the name. Members initialise in order, so name reads rsn before
// it is moved from.
inline PlayerProfile makeProfile(const std::string& id, std::optional<std::string> rsn, AccountType type, bool active,
                                 Instant createdAt) {
    return PlayerProfile{.id = id,
                         .name = rsn.value_or(id),
                         .rsn = std::move(rsn),
                         .accountType = type,
                         .isActive = active,
                         .isArchived = false,
                         .createdAt = createdAt,
                         .updatedAt = createdAt};
}

// Payload and raw text come from the same body, so they agree.
inline HiscoresFetchResult fetchResult() {
    return HiscoresFetchResult{.payload = HiscoresPayload::decode(ScriptedHiscoresTransport::validBody),
                               .rawJSON = ScriptedHiscoresTransport::validBody,
                               .endpoint = "https://example.invalid/m=hiscore_oldschool/index_lite.json?player=x"};
}

// A model over an empty store, bootstrapped.
class DevAppModelProfiles : public ::testing::Test {
protected:
    void SetUp() override {
        model = harness.makeModel();
        harness.run(model->bootstrap());
    }
    PlayerDatabase& store() { return *model->playerDatabase(); }

    // Declared before the model so that it is destroyed after it: the model's collaborators point
    // at executors the harness owns.
    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
};

}  // namespace orvane::testing
