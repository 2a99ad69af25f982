/*
 * Checks the preview model's start-up: it either shows a sample profile or, when built with true,
 * asks for one until createProfile has run.
 */
#include "features/shell/PreviewShellModel.h"

#include <gtest/gtest.h>

#include "features/shell/ProfileDisplayName.h"

namespace orvane {
namespace {

// The tests read the model right after this call, so it relies on the task finishing before
// startDetached returns.
void run(Task<void> task) { startDetached(std::move(task)); }

TEST(PreviewShellModel, ShowsASampleProfileAndBootstrapsOnce) {
    PreviewShellModel model;
    run(model.bootstrap());
    run(model.bootstrap());
    EXPECT_EQ(model.bootstrapRuns(), 1);
    EXPECT_FALSE(model.needsProfileSetup().get());
    EXPECT_EQ(ProfileDisplayName::of(model.profiles().get(), model.rsn().get()), "Bronze Oak");
}

TEST(PreviewShellModel, FirstRunNeedsAProfileUntilOneIsCreated) {
    PreviewShellModel model(true);
    run(model.bootstrap());
    EXPECT_TRUE(model.needsProfileSetup().get());
    // Both texts trim to nothing, so the name becomes a default and the RSN is dropped.
    run(model.createProfile(" \n", std::string("  "), AccountType::ironman));
    EXPECT_FALSE(model.needsProfileSetup().get());
    ASSERT_EQ(model.profiles().get().size(), 1u);
    EXPECT_EQ(model.profiles().get()[0].name, "My character");
    EXPECT_EQ(model.profiles().get()[0].rsn, std::nullopt);
    EXPECT_EQ(model.profiles().get()[0].accountType, AccountType::ironman);
}

}  // namespace
}  // namespace orvane
