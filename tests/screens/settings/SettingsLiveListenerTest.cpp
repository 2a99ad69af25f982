/*
 * Runs the real app model with its loopback HTTP listener and posts to the very addresses the
 * settings panels show. The rig brings the model up, waits until it listens, and only then builds
 * the adapter and the panels over it. A post is sent from a worker thread while the test thread
 * goes on draining the model's work. After a post the tests drain again until the model shows the
 * effect, since a status code alone does not say that the panels have caught up.
 */
#include <QApplication>
#include <QLabel>

#include <fstream>
#include <future>

#include <gtest/gtest.h>

#include "model/DevAppModel.h"
#include "model/shell/DevAppGoalsPageModel.h"
#include "model/shell/DevAppPlansPageModel.h"
#include "model/shell/DevAppSessionsPageModel.h"
#include "model/shell/DevAppSettingsPageModel.h"
#include "records/settings/AppSettingsKey.h"
#include "screens/settings/MiddleElidedLabel.h"
#include "screens/settings/SettingsConnectPanel.h"
#include "screens/settings/SettingsDinkPanel.h"
#include "screens/settings/SymbolTextLabel.h"
#include "support/DevAppModelHarness.h"
#include "support/LoopbackClient.h"
#include "support/SharedData.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackClient;

// The real model, controller and loopback listener on a free port over a
// temp data folder, with the Dink and Connect panels over the shell's adapter.
class SettingsLiveRig {
public:
    // The order matters: the port is stored before bootstrap() so that the listener comes up on
    // the port post() uses, and the panels are made over a model that already listens.
    SettingsLiveRig() {
        port_ = LoopbackClient::freePort();
        auto collaborators = harness.collaborators();
        // Only the listener factory is replaced, by the real HTTP server; the other collaborators
        // stay those of the harness.
        collaborators.listenerFactory = DinkConnectionController::httpServerFactory();
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
        model->playerDatabase()->setSettingValue(std::to_string(port_), std::string(AppSettingsKey::dinkListenerPort));
        harness.run(model->bootstrap());
        harness.drainUntil([this] { return model->dinkConnection().isListening(); });
        pageModel = std::make_unique<DevAppSettingsPageModel>(*model);
        dink = std::make_unique<SettingsDinkPanel>(*pageModel);
        connect = std::make_unique<SettingsConnectPanel>(*pageModel);
    }

    // Reads text(), which is the whole address, and not shownText(), which may be cut in the
    // middle.
    QString shown(QWidget* panel, const char* name) {
        return panel->findChild<MiddleElidedLabel*>(QString::fromUtf8(name))->text();
    }

    // Posts the body to the address as Dink would and returns the status code.
    int post(const QString& address, const std::string& body) {
        const std::string path = address.mid(address.indexOf('/', 7)).toStdString();
        const std::string request = "POST " + path +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                    "Content-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        // The exchange runs on its own thread so that this one is free to drain the model's work
        // until the reply is there.
        auto reply =
            std::async(std::launch::async, [this, request] { return LoopbackClient::exchange(port_, request); });
        harness.drainUntil([&] { return reply.wait_for(0s) == std::future_status::ready; });
        const std::string text = reply.get();
        // In "HTTP/1.1 204 No Content" the code stands at characters 9 to 11, so substr(9, 3)
        // gives "204". A reply of 12 characters or fewer, such as an empty one, counts as 0, which
        // no test expects.
        return text.size() > 12 ? std::stoi(text.substr(9, 3)) : 0;
    }

    // Members are destroyed in reverse order, so the panels go first, then the adapter, the model
    // and the harness. Each is built over one declared above it, so this order must be kept.
    testing::DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
    std::unique_ptr<DevAppSettingsPageModel> pageModel;
    std::unique_ptr<SettingsDinkPanel> dink;
    std::unique_ptr<SettingsConnectPanel> connect;

private:
    std::uint16_t port_ = 0;
};

std::string readFile(const std::filesystem::path& path) {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SettingsLiveListener, TheShownDinkAddressTakesAnEventAndRegeneratingRetiresIt) {
    const auto fixtures = testing::sharedFolder("fixtures/dink");
    // Checked before the rig is built, so a skipped test starts no listener.
    if (!fixtures) {
        GTEST_SKIP() << "shared fixtures absent";
    }
    SettingsLiveRig rig;
    const std::string level = readFile(*fixtures / "level.json");
    const QString address = rig.shown(rig.dink.get(), "dink-address");
    // Kept for the last check: renewing the Dink address must leave this one as it was.
    const QString connectAddress = rig.shown(rig.connect.get(), "connect-address");
    ASSERT_TRUE(address.startsWith("http://127.0.0.1:")) << address.toStdString();

    EXPECT_EQ(rig.post(address, level), 204);
    rig.harness.drainUntil([&] {
        return rig.model->showsFirstDinkEventCelebration() && rig.model->dinkConnection().lastEventAt().has_value();
    });
    QStringList texts;
    for (auto* label : rig.dink->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains("First Dink event received"));
    EXPECT_TRUE(rig.dink->findChild<SymbolTextLabel*>("dink-last-webhook")->text().startsWith("Last webhook "));

    rig.dink->findChild<OrvaneButton*>("dink-regenerate")->click();
    // The change of address is awaited first. Waiting for isListening() alone could be met by the
    // old state, before the renewal has taken effect.
    rig.harness.drainUntil([&] { return rig.shown(rig.dink.get(), "dink-address") != address; });
    rig.harness.drainUntil([&] { return rig.model->dinkConnection().isListening(); });
    const QString renewed = rig.shown(rig.dink.get(), "dink-address");
    ASSERT_NE(renewed, address);
    EXPECT_EQ(rig.model->dinkConnection().lastError(), std::nullopt);
    // Both posts go to the same port, so the path alone decides: the old one gets 404, the new one
    // 204.
    EXPECT_EQ(rig.post(address, level), 404);
    EXPECT_EQ(rig.post(renewed, level), 204);
    EXPECT_EQ(rig.shown(rig.connect.get(), "connect-address"), connectAddress);
}

TEST(SettingsLiveListener, ConnectImportReportsTheModelsLineAndRefusesAnOversizedFile) {
    SettingsLiveRig rig;
    auto* status = rig.connect->findChild<QLabel*>("connect-import-status");
    const auto folder = rig.harness.dataFolder();
    const auto journal = folder / "journal.ndjson";
    {
        // Three records and two blank lines.
        std::ofstream out(journal);
        for (const char* id : {"r1", "r2", "r3"}) {
            // id[1] is the digit, so r1 and r2 are each followed by an empty line and r3 is not.
            // The block around the stream closes it, which writes the data out before the import
            // reads the file.
            out << R"({"category":"core","id":")" << id << R"(","rsn":"Zezima","type":"LOGIN"})"
                << (id[1] == '3' ? "\n" : "\n\n");
        }
    }
    // A status left by an earlier import would meet the second condition by itself, so the flag is
    // needed to tell that this run has ended.
    const auto importAndWait = [&](const std::filesystem::path& path) {
        rig.pageModel->importConnectFile(path);
        rig.harness.drainUntil(
            [&] { return !rig.model->isImportingConnectFile() && rig.model->connectImportStatus(); });
        return status->text().toStdString();
    };
    EXPECT_EQ(importAndWait(journal), "Processed 3 journal records: 3 stored, 0 duplicates, 0 filtered, 0 failed.");
    // The same three ids come again, so they count as duplicates and nothing is stored twice.
    EXPECT_EQ(importAndWait(journal), "Processed 3 journal records: 0 stored, 3 duplicates, 0 filtered, 0 failed.");

    const auto oversized = folder / "big.ndjson";
    // The temporary stream creates the file and the comma passes on its path. The size is 50 *
    // 1024 * 1024 + 1, one byte more than 50 MiB.
    std::filesystem::resize_file((std::ofstream(oversized), oversized), 52'428'801);
    const std::string refused = importAndWait(oversized);
    // rfind from position 0 can match only at the very start, so this is a starts-with test that
    // leaves the reason open.
    EXPECT_EQ(refused.rfind("Import failed: ", 0), 0u) << refused;
}

// A refused companion post is the plug-in's problem, not a page's: the reason
// shows in the Connect panel, the pages' banners stay as they were, and the
// next accepted post clears it.
TEST(SettingsLiveListener, ARefusedConnectPostIsShownInTheConnectPanelNotOnThePages) {
    SettingsLiveRig rig;
    DevAppSessionsPageModel sessions(*rig.model);
    DevAppPlansPageModel plans(*rig.model);
    DevAppGoalsPageModel goals(*rig.model);
    auto* refusal = rig.connect->findChild<QLabel*>("connect-post-issue");
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->isHidden());
    const QString address = rig.shown(rig.connect.get(), "connect-address");
    const auto pageIssues = [&] {
        return std::vector{sessions.companionIssue().get(), plans.companionIssue(), goals.companionIssue()};
    };
    const auto untouched = pageIssues();
    // Three empty optionals: no page has an issue yet, so equality with this value later means
    // there is still none.
    ASSERT_EQ(untouched, std::vector<std::optional<std::string>>(3));

    // The body is valid JSON but has no fields, and that is enough for a refusal.
    EXPECT_EQ(rig.post(address, "{}"), 400);
    rig.harness.drainUntil([&] { return rig.model->connectPostIssue().has_value(); });
    EXPECT_EQ(refusal->text(), "The Orvane Connect post was empty, so nothing was kept.");
    EXPECT_FALSE(refusal->isHidden());
    EXPECT_EQ(pageIssues(), untouched);

    EXPECT_EQ(rig.post(address, R"({"type":"LOGIN","category":"core","rsn":"Zezima","id":"after-refusal"})"), 204);
    rig.harness.drainUntil([&] { return !rig.model->connectPostIssue().has_value(); });
    EXPECT_TRUE(refusal->isHidden());
    EXPECT_EQ(pageIssues(), untouched);
}

}  // namespace
}  // namespace orvane
