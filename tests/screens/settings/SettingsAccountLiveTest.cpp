#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "features/audit/AssumedUnlocksCatalog.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppSettingsPageModel.h"
#include "screens/settings/ModelBoundCheckBox.h"
#include "screens/settings/SettingsAssumedUnlocksPanel.h"
#include "screens/settings/SettingsProfilesPanel.h"
#include "support/DevAppModelHarness.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

// The real model over a temp store, the panels over the shell's adapter, with
// the authored catalogue (the test binary has no bundled resources beside it).
class SettingsAccountLive : public ::testing::Test {
protected:
    void SetUp() override {
        model = harness.makeModel();
        harness.run(model->bootstrap());
        harness.run(model->createProfile("Only", std::nullopt, AccountType::main));
        pageModel = std::make_unique<DevAppSettingsPageModel>(*model, [] {
            return AssumedUnlocksCatalog::load(std::filesystem::path(testing::contentFolder()) /
                                               "assumed-unlocks.json");
        });
    }

    void drainMain() {
        while (harness.main.runOne()) {
        }
    }

    testing::DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
    std::unique_ptr<DevAppSettingsPageModel> pageModel;
};

TEST_F(SettingsAccountLive, ArchivingTheOnlyProfileShowsTheRefusalAndNoArchivedLine) {
    SettingsProfilesPanel panel(*pageModel);
    panel.show();
    panel.confirmArchive(model->activeProfiles().front());
    panel.archiveConfirmation()->findChild<QAbstractButton*>("archive-profile-confirm")->click();
    harness.drainUntil([&] { return model->companionIssue().has_value(); });
    drainMain();
    EXPECT_FALSE(model->companionIssue()->empty());
    EXPECT_TRUE(model->archivedProfiles().empty());
    for (auto* label : panel.findChildren<QLabel*>("profiles-action-message")) {
        EXPECT_FALSE(label->isVisibleTo(&panel)) << label->text().toStdString();
    }
}

TEST_F(SettingsAccountLive, TickingAnUnlockStoresTheFactAndTheBoxFollowsTheModel) {
    SettingsAssumedUnlocksPanel panel(*pageModel);
    panel.show();
    ModelBoundCheckBox* fairy = nullptr;
    for (auto* box : panel.findChildren<ModelBoundCheckBox*>("unlock-box")) {
        if (box->property("slug").toString() == "fairy-rings") {
            fairy = box;
        }
    }
    ASSERT_NE(fairy, nullptr);
    ASSERT_TRUE(fairy->isEnabled());
    fairy->click();
    EXPECT_FALSE(fairy->isChecked());  // not before the store answered
    harness.drainUntil([&] { return model->unlockOwnership().contains("fairy-rings"); });
    EXPECT_TRUE(model->unlockOwnership().at("fairy-rings"));
    EXPECT_TRUE(fairy->isChecked());
    const auto facts = model->playerDatabase()->fetchFacts(*model->activeProfileID(), "unlock", "fairy-rings", "owned");
    ASSERT_EQ(facts.size(), 1U);
    EXPECT_EQ(facts[0].valueJSON, "true");
    EXPECT_EQ(facts[0].source, FactSource::manual);
}

}  // namespace
}  // namespace orvane
