/*
 * Runs the controller on executors that the tests step by hand, so token work and listener states
 * take effect when a test drains them. A start resolves the tokens on the worker and brings the
 * result back through the main executor, after which the factory is asked for a listener. The fake
 * listener leaves a shared record of what it was given, and tests push states through the handler
 * kept there, then read the controller's published values. The last test uses the real server
 * instead and sends it posts over sockets.
 */
#include "ingest/DinkConnectionController.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/ManualExecutor.h"
#include "ingest/InMemorySecretStore.h"
#include "ingest/WaitableExecutor.h"
#include "support/LoopbackClient.h"

namespace orvane {
namespace {

using Service = LoopbackTokenService;
using State = IngestListener::State;

// A listener that only records what the controller asks of it.
struct FakeListener final : IngestListener {
    // Shared between the listener and the test, so the configuration, handler and cancel flag can
    // still be read after the controller has let its listener go.
    struct Record {
        DinkHTTPServer::Configuration configuration;
        StateHandler stateHandler;
        bool cancelled = false;
    };
    FakeListener(std::shared_ptr<Record> record, bool refuses) : record(std::move(record)), refuses(refuses) {}
    // A refusing listener throws before it keeps the handler, so its record has an empty
    // stateHandler and report() cannot be used on it.
    void start(StateHandler handler) override {
        if (refuses) {
            throw std::runtime_error("The listener could not be created.");
        }
        record->stateHandler = std::move(handler);
    }
    // No cancelled state is sent back from here. When isListening turns false after a cancel in
    // these tests, the controller has done that itself.
    void cancel() override { record->cancelled = true; }

    std::shared_ptr<Record> record;
    bool refuses;
};

class DinkConnectionControllerTest : public ::testing::Test {
protected:
    DinkConnectionControllerTest() {
        // Counts notifications and ignores their value, so a test can tell that nothing was
        // published, which reading isListening alone would not show.
        listeningChanges_ = controller_.isListening.observe([this](bool) { ++changes_; });
    }

    // Token work first, then what it brings back to the main thread.
    void drain() {
        // Work on the main executor may queue more for the worker, so the two alternate until the
        // worker finds nothing to do. The main run after the loop is needed when no worker task
        // exists, as in report(): the loop body is then skipped and the posted state would stay
        // queued.
        while (worker_.runUntilIdle() > 0) {
            main_.runUntilIdle();
        }
        main_.runUntilIdle();
    }

    DinkConnectionController::ListenerFactory fakeFactory() {
        // The refuse flag is read when a listener is made, not when the factory is, so a test can
        // set it long after the controller was constructed.
        return [this](DinkHTTPServer::Configuration configuration) -> std::unique_ptr<IngestListener> {
            auto record = std::make_shared<FakeListener::Record>();
            record->configuration = std::move(configuration);
            listeners_.push_back(record);
            return std::make_unique<FakeListener>(record, refuseListeners_);
        };
    }

    void startController() {
        controller_.start([](DinkIngestPayload, IngestReply reply) { reply(IngestDelivery::stored); },
                          [](DinkIngestPayload, IngestReply reply) { reply(IngestDelivery::stored); });
        drain();
    }

    // The newest listener reports a state, which reaches the controller on its thread.
    void report(State state, std::string description = {}) {
        // Needs a listener that has been made and has started: back() on an empty list is
        // undefined, and the handler is filled in by start().
        listeners_.back()->stateHandler({state, std::move(description)});
        drain();
    }

    // The order of these members matters. The controller's constructor takes the executors, the
    // keyring and a factory that reaches listeners_ and refuseListeners_ through this, so they all
    // come before it. Destruction runs backwards: the observer's connection goes first, then the
    // controller, then what it uses.
    testing::WaitableExecutor main_;
    ManualExecutor worker_;
    std::shared_ptr<testing::InMemorySecretStore> keyring_ = std::make_shared<testing::InMemorySecretStore>();
    std::vector<std::shared_ptr<FakeListener::Record>> listeners_;
    bool refuseListeners_ = false;
    int changes_ = 0;
    DinkConnectionController controller_{
        std::make_shared<LoopbackTokenStore>(std::vector<std::shared_ptr<SecretStore>>{keyring_}), fakeFactory(), main_,
        worker_};
    SignalConnection listeningChanges_;
};

TEST_F(DinkConnectionControllerTest, StartsWithResolvedTokensAndPublishesListening) {
    EXPECT_EQ(controller_.port(), 48631);
    EXPECT_TRUE(controller_.isEnabled());
    // Before a start no token has been resolved, so both URLs hold a placeholder text, while port
    // and switch already have their values.
    EXPECT_EQ(controller_.connectionURL(), "Token unavailable");
    EXPECT_EQ(controller_.connectConnectionURL(), "Token unavailable");

    startController();
    ASSERT_EQ(listeners_.size(), 1u);
    const auto& configuration = listeners_[0]->configuration;
    EXPECT_EQ(configuration.port, 48631);
    EXPECT_EQ(configuration.dinkToken, controller_.token());
    EXPECT_EQ(configuration.connectToken, controller_.connectToken());
    // The test put nothing in the keyring, so the token found there was generated and stored
    // during the start.
    EXPECT_EQ(keyring_->item(Service::dink), controller_.token());
    EXPECT_EQ(controller_.connectionURL(), "http://127.0.0.1:48631/ingest/dink/" + controller_.token());
    EXPECT_EQ(controller_.connectConnectionURL(),
              "http://127.0.0.1:48631/ingest/connect/" + controller_.connectToken());
    // A listener that was started does not count as listening. Only its ready state turns the
    // value true, and a later failed state turns it false again.
    EXPECT_FALSE(controller_.isListening());

    report(State::ready);
    EXPECT_TRUE(controller_.isListening());
    report(State::failed, "Address already in use");
    EXPECT_FALSE(controller_.isListening());
    EXPECT_EQ(controller_.lastError(), "Address already in use");
}

TEST_F(DinkConnectionControllerTest, TakenPortIsExplainedInThePlayersWords) {
    startController();
    // The third member marks the port as taken. The controller then builds its own sentence around
    // the port number, whereas the failed state in the test above, without the mark, had its
    // description passed on unchanged.
    listeners_.back()->stateHandler({State::failed, "Address already in use", true});
    drain();
    EXPECT_FALSE(controller_.isListening());
    EXPECT_EQ(controller_.lastError(), "Port 48631 is in use by another program. Choose another port in Settings.");
    // The listener's retry got the port.
    report(State::ready);
    EXPECT_TRUE(controller_.isListening());
    // A ready state clears the error as well, so the message about the port does not outlive the
    // problem. No new listener was needed for this.
    EXPECT_EQ(controller_.lastError(), std::nullopt);
}

TEST_F(DinkConnectionControllerTest, ConfigureRestartsOnlyOnChange) {
    startController();
    report(State::ready);
    // Taken after the ready state, which has itself been published, so that the comparison below
    // sees only what configure() adds.
    const auto changesBefore = changes_;
    // The same port and switch as now: no new listener is made and observers hear nothing.
    controller_.configure(48631, true);
    drain();
    EXPECT_EQ(listeners_.size(), 1u);
    EXPECT_EQ(changes_, changesBefore);

    controller_.configure(50000, true);
    EXPECT_EQ(controller_.connectionURL(), "http://127.0.0.1:50000/ingest/dink/" + controller_.token());
    // Checked before any drain: configure() cancels the old listener and withdraws isListening
    // within the call, while the replacement is looked for after the drain.
    EXPECT_TRUE(listeners_[0]->cancelled);
    EXPECT_FALSE(controller_.isListening());
    drain();
    ASSERT_EQ(listeners_.size(), 2u);
    EXPECT_EQ(listeners_[1]->configuration.port, 50000);
    // A late state of the replaced listener changes nothing.
    listeners_[0]->stateHandler({State::ready, {}});
    drain();
    // The second listener has not reported yet, so true here could come only from the first one's
    // late state being accepted.
    EXPECT_FALSE(controller_.isListening());
}

TEST_F(DinkConnectionControllerTest, SwitchStopsAndStartsWithTheStoredHandlers) {
    startController();
    report(State::ready);
    controller_.configure(48631, false);
    EXPECT_FALSE(controller_.isListening());
    EXPECT_TRUE(listeners_[0]->cancelled);
    drain();
    EXPECT_EQ(listeners_.size(), 1u);

    // There is no second start() call here, so the controller has to have kept the two payload
    // handlers from the first one to build this listener.
    controller_.configure(48631, true);
    drain();
    EXPECT_EQ(listeners_.size(), 2u);
}

TEST_F(DinkConnectionControllerTest, ConfigureBeforeStartOnlyUpdatesValues) {
    controller_.configure(40000, false);
    drain();
    EXPECT_EQ(controller_.port(), 40000);
    // Without a start() there are no handlers to serve, so the new values are stored and no
    // listener is made.
    EXPECT_TRUE(listeners_.empty());
}

TEST_F(DinkConnectionControllerTest, SwitchedOffWhileResolvingPublishesTokensButDoesNotListen) {
    controller_.start([](DinkIngestPayload, IngestReply reply) { reply(IngestDelivery::stored); },
                      [](DinkIngestPayload, IngestReply reply) { reply(IngestDelivery::stored); });
    // Runs before the drain, while token resolution is still queued. The switch therefore has to
    // be looked at again once the tokens arrive: they are published, but the factory is not
    // called.
    controller_.configure(48631, false);
    drain();
    EXPECT_TRUE(LoopbackTokenStore::isWellFormed(controller_.token()));
    EXPECT_TRUE(listeners_.empty());
}

TEST_F(DinkConnectionControllerTest, EmptyOrMalformedStoredTokensAreReplaced) {
    keyring_->put(Service::dink, "");
    keyring_->put(Service::connect, "not a token");
    startController();
    EXPECT_TRUE(LoopbackTokenStore::isWellFormed(controller_.token()));
    EXPECT_TRUE(LoopbackTokenStore::isWellFormed(controller_.connectToken()));
    // The replacement is written over the stored value and not just held in memory, so another
    // start would find a usable token.
    EXPECT_EQ(keyring_->item(Service::connect), controller_.connectToken());
}

TEST_F(DinkConnectionControllerTest, FailuresEndInLastError) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string lastError;
    };
    const Case cases[] = {
        {"keyring", [this] { keyring_->setFailing(true); }, "Orvane could not access the Dink token in the keyring."},
        {"port 0", [this] { controller_.configure(0, true); }, "The configured Dink listener port is invalid."},
        {"listener refused", [this] { refuseListeners_ = true; }, "The listener could not be created."},
    };
    // One controller goes through all the cases, so each pass first removes the earlier fault.
    // Without the reset, the port 0 left by the second case would still be set in the third and
    // its message would hide the refusal. The drain in startController() settles whatever the
    // configure() calls queued.
    for (const auto& c : cases) {
        keyring_->setFailing(false);
        refuseListeners_ = false;
        controller_.configure(48631, true);
        c.arrange();
        startController();
        EXPECT_FALSE(controller_.isListening()) << c.name;
        EXPECT_EQ(controller_.lastError(), c.lastError) << c.name;
    }
}

TEST_F(DinkConnectionControllerTest, FailedRegenerationKeepsTheListener) {
    startController();
    const auto token = controller_.token();
    keyring_->setFailing(true);
    // The new token cannot be stored, so the old one stays in force along with the listener that
    // checks it, and the URL the player already uses keeps working.
    controller_.regenerateToken();
    drain();
    EXPECT_EQ(controller_.token(), token);
    EXPECT_EQ(controller_.lastError(), "Orvane could not access the Dink token in the keyring.");
    EXPECT_EQ(listeners_.size(), 1u);
    EXPECT_FALSE(listeners_[0]->cancelled);
}

// The controller over the real HTTP server, on a free port.
TEST(DinkConnectionControllerServerTest, RegeneratedTokenReplacesTheOldURL) {
    testing::WaitableExecutor main;
    ManualExecutor worker;
    // Declared before the controller because the server made by the factory keeps a reference to
    // it. Each start writes it again, so posts go to the newest server.
    std::uint16_t boundPort = 0;
    auto factory = [&boundPort](DinkHTTPServer::Configuration configuration) -> std::unique_ptr<IngestListener> {
        // Port 0 lets the system pick a free one. The controller does not learn of it, so its
        // connection URLs name the wrong port here and the test joins paths to boundPort itself.
        configuration.port = 0;
        struct PortRecordingServer final : IngestListener {
            PortRecordingServer(DinkHTTPServer::Configuration configuration, std::uint16_t& port)
                : server(std::move(configuration)), port(port) {}
            void start(StateHandler handler) override {
                server.start(std::move(handler));
                // Read straight after start(), which relies on the socket being bound by the time
                // that call returns.
                port = server.localPort();
            }
            void cancel() override { server.cancel(); }
            DinkHTTPServer server;
            std::uint16_t& port;
        };
        return std::make_unique<PortRecordingServer>(std::move(configuration), boundPort);
    };
    auto store = std::make_shared<LoopbackTokenStore>(
        std::vector<std::shared_ptr<SecretStore>>{std::make_shared<testing::InMemorySecretStore>()});
    DinkConnectionController controller(store, factory, main, worker);
    const auto drain = [&] {
        while (worker.runUntilIdle() > 0) {
            main.runUntilIdle();
        }
    };
    std::vector<std::string> payloads;
    controller.start(
        [&payloads](DinkIngestPayload payload, IngestReply reply) {
            payloads.push_back(payload.payloadJSON);
            reply(IngestDelivery::stored);
        },
        [](DinkIngestPayload, IngestReply reply) { reply(IngestDelivery::stored); });
    drain();
    // The real server reports ready in its own time, so a drain may come too early. This keeps
    // running main tasks until the state has arrived.
    ASSERT_TRUE(main.runUntil([&] { return controller.isListening(); }));

    const auto post = [&](const std::string& path) {
        return testing::LoopbackClient::exchange(
            boundPort, "POST " + path + " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
    };
    const auto oldDinkPath = "/ingest/dink/" + controller.token();
    const auto connectPath = "/ingest/connect/" + controller.connectToken();
    EXPECT_TRUE(post(oldDinkPath).starts_with("HTTP/1.1 204 "));
    // The client can have its 204 before the event time has passed through the main executor, so
    // the time is waited for.
    ASSERT_TRUE(main.runUntil([&] { return controller.lastEventAt().has_value(); }));

    controller.regenerateToken();
    drain();
    ASSERT_TRUE(main.runUntil([&] { return controller.isListening(); }));
    EXPECT_NE("/ingest/dink/" + controller.token(), oldDinkPath);
    EXPECT_TRUE(post(oldDinkPath).starts_with("HTTP/1.1 404 "));
    EXPECT_TRUE(post("/ingest/dink/" + controller.token()).starts_with("HTTP/1.1 204 "));
    // Regenerating the Dink token leaves the connect token alone: its path from before the change
    // is still answered with 204.
    EXPECT_TRUE(post(connectPath).starts_with("HTTP/1.1 204 "));
    // The posts with the old and the new Dink token make two. The one answered 404 never reached a
    // handler, and the connect post went to the other handler.
    EXPECT_EQ(payloads.size(), 2u);
}

}  // namespace
}  // namespace orvane
