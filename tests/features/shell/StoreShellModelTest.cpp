/*
 * Runs the shell model against a real SQLite store in a temporary folder, and against a store that
 * fails to open. The model gets a function that opens the database, so a test can choose the
 * folder or throw.
 */
#include "features/shell/StoreShellModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "storage/player/SQLitePlayerDatabase.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

TEST(StoreShellModel, FirstRunStoresTheTrimmedProfileAndClearsTheSheet) {
    // Declared before the model so that it is destroyed after it; the opener also holds a
    // reference to it.
    testing::TempDirectory folder;
    StoreShellModel model([&]() -> std::unique_ptr<PlayerDatabase> {
        return SQLitePlayerDatabase::openDefault(std::chrono::system_clock::now(), folder.path());
    });
    startDetached(model.bootstrap());
    EXPECT_EQ(model.launchIssue().get(), std::nullopt);
    EXPECT_TRUE(model.needsProfileSetup().get());

    startDetached(model.createProfile("  Iron Lass \n", std::string(" iron lass "), AccountType::ironman));
    EXPECT_FALSE(model.needsProfileSetup().get());
    ASSERT_EQ(model.profiles().get().size(), 1u);
    const PlayerProfile& stored = model.profiles().get().front();
    EXPECT_EQ(stored.name, "Iron Lass");
    EXPECT_EQ(stored.rsn, "iron lass");
    EXPECT_EQ(stored.accountType, AccountType::ironman);
    EXPECT_TRUE(stored.isActive);
    EXPECT_EQ(model.rsn().get(), "iron lass");
}

TEST(StoreShellModel, AStoreThatWillNotOpenLeavesItsReasonAndCreatesNothing) {
    StoreShellModel model([]() -> std::unique_ptr<PlayerDatabase> { throw std::runtime_error("Disk full."); });
    startDetached(model.bootstrap());
    // With no open store this call must leave the profiles empty and the first reason in place,
    // and the setup sheet stays hidden.
    startDetached(model.createProfile("Main", std::nullopt, AccountType::main));
    EXPECT_EQ(model.launchIssue().get(), "Disk full.");
    EXPECT_TRUE(model.profiles().get().empty());
    EXPECT_FALSE(model.needsProfileSetup().get());
}

}  // namespace
}  // namespace orvane
