/*
 * Drives the profiles panel and the assumed-unlocks panel against a DevAppModel over a store, so
 * that a press travels through the page model into the model and its answer comes back to the
 * widgets. The fixture prepares one main profile, which the first test fails to archive and the
 * second stores a fact for. A click only starts the work, so each test drains the harness until
 * the model shows the outcome, then empties the main queue before it reads the panel.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include "features/audit/AssumedUnlocksCatalog.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppSettingsPageModel.h"
#include "screens/settings/AssumedUnlockRowDelegate.h"
#include "screens/settings/AssumedUnlocksListModel.h"
#include "screens/settings/AssumedUnlocksListView.h"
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

    // Members are destroyed in reverse order, so the page model goes before the model it was built
    // from, and the harness goes last.
    testing::DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
    std::unique_ptr<DevAppSettingsPageModel> pageModel;
};

TEST_F(SettingsAccountLive, ArchivingTheOnlyProfileShowsTheRefusalAndNoArchivedLine) {
    SettingsProfilesPanel panel(*pageModel);
    panel.show();
    // The confirmation is opened directly, since the refusal has to come from the model and not
    // from a missing button.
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
    panel.resize(900, 700);
    panel.show();
    auto* rows = panel.rows();
    // The index is looked up anew on each use, because a QModelIndex must not be kept across
    // changes to the rows.
    const auto fairy = [&] { return rows->index(rows->rowOf("fairy-rings")); };
    ASSERT_TRUE(fairy().isValid());
    ASSERT_TRUE(fairy().flags() & Qt::ItemIsUserCheckable);
    auto* list = panel.list();
    // visualRect depends on the scroll position, so the row is brought into view before its click
    // point is worked out.
    list->scrollTo(fairy());
    const QRect box = list->rowDelegate()->clickRect(list->visualRect(fairy()), fairy());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_EQ(fairy().data(Qt::CheckStateRole).toInt(), Qt::Unchecked);  // not before the store answered
    harness.drainUntil([&] { return model->unlockOwnership().contains("fairy-rings"); });
    EXPECT_TRUE(model->unlockOwnership().at("fairy-rings"));
    drainMain();
    EXPECT_EQ(fairy().data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Reading the database shows that the fact was stored, not just held in the model's map.
    const auto facts = model->playerDatabase()->fetchFacts(*model->activeProfileID(), "unlock", "fairy-rings", "owned");
    ASSERT_EQ(facts.size(), 1U);
    EXPECT_EQ(facts[0].valueJSON, "true");
    EXPECT_EQ(facts[0].source, FactSource::manual);
}

}  // namespace
}  // namespace orvane
