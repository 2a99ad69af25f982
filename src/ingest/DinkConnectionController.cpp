/*
 * Runs the local listener that receives events and publishes its state, tokens and errors. Token
 * work happens on the worker executor, and its outcome is posted to the main one, where the
 * published values are set and the listener is started. Posted work holds a weak pointer to
 * `alive_` so that it does nothing once the controller is gone, and a generation number tells the
 * current listener's reports from those of its predecessors.
 */
#include "ingest/DinkConnectionController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "ingest/DinkConnectionError.h"

namespace orvane {

namespace {

std::string webhookURL(std::uint16_t port, std::string_view route, const std::string& token) {
    // The token is empty until the worker has delivered one, so a caller gets readable text rather
    // than a URL lacking its last part.
    if (token.empty()) {
        return "Token unavailable";
    }
    return fmt::format("http://127.0.0.1:{}/ingest/{}/{}", port, route, token);
}

}  // namespace

// The default way to make a listener; passing the factory in lets a caller substitute another
// IngestListener.
DinkConnectionController::ListenerFactory DinkConnectionController::httpServerFactory() {
    return [](DinkHTTPServer::Configuration configuration) -> std::unique_ptr<IngestListener> {
        return std::make_unique<DinkHTTPServer>(std::move(configuration));
    };
}

DinkConnectionController::DinkConnectionController(std::shared_ptr<LoopbackTokenStore> tokens,
                                                   ListenerFactory listenerFactory, Executor& main, Executor& worker)
    : tokens_(std::move(tokens)), listenerFactory_(std::move(listenerFactory)), main_(main), worker_(worker) {}

// The listener goes with its owner: no thread of it may outlive the handlers.
DinkConnectionController::~DinkConnectionController() {
    if (server_) {
        server_->cancel();
    }
}

// Unchanged settings return early, so a running listener is not dropped for nothing. Before
// `start` has supplied handlers, a change only records the values, which `startServer` reads
// later.
void DinkConnectionController::configure(std::uint16_t newPort, bool enabled) {
    if (newPort == port() && enabled == isEnabled()) {
        return;
    }
    port.set(newPort);
    isEnabled.set(enabled);
    if (enabled) {
        restart();
    } else {
        stop();
    }
}

void DinkConnectionController::start(DinkIngestHandler dinkHandler, DinkIngestHandler connectHandler,
                                     ArrivalNoting noting) {
    // Kept so that a restart can set up a new listener without asking the caller for the handlers
    // again.
    eventHandler_ = std::move(dinkHandler);
    connectEventHandler_ = std::move(connectHandler);
    arrivalNoting_ = noting;
    // The worker uses only its own captures, including a shared hold on the token store. `this` is
    // merely carried along, to be used on the main executor after the `alive` check.
    worker_.post([this, alive = std::weak_ptr(alive_), tokens = tokens_, &main = main_] {
        std::string dinkToken;
        std::string connectRouteToken;
        std::string failure;
        try {
            // Both tokens are needed: if either lookup throws, neither is published and no
            // listener is started.
            dinkToken = tokens->resolve(LoopbackTokenService::dink);
            connectRouteToken = tokens->resolve(LoopbackTokenService::connect);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        auto keptIn = tokens->whereKept(LoopbackTokenService::dink);
        main.post([this, alive, dinkToken, connectRouteToken, failure, keptIn] {
            // The pointer is not held past this check, so the controller must be destroyed on the
            // main executor's thread, where nothing can come between the check and the use.
            if (!alive.lock()) {
                return;
            }
            if (!failure.empty()) {
                isListening.set(false);
                lastError.set(failure);
                return;
            }
            tokenKeptIn.set(keptIn);
            token.set(dinkToken);
            connectToken.set(connectRouteToken);
            startServer(dinkToken, connectRouteToken);
        });
    });
}

void DinkConnectionController::startServer(const std::string& dinkToken, const std::string& connectRouteToken) {
    // The setting is read again because it may have been switched off while the worker was
    // fetching the tokens.
    if (!isEnabled()) {
        return;
    }
    token.set(dinkToken);
    connectToken.set(connectRouteToken);
    // Never two listeners: the running one goes before its successor starts.
    if (server_) {
        server_->cancel();
        server_.reset();
    }
    // Port 0 names no particular port, so the player would have no usable URL. Any earlier
    // listener is already gone by now.
    if (port() == 0) {
        isListening.set(false);
        lastError.set(DinkConnectionError(DinkConnectionError::Kind::invalidPort).what());
        return;
    }
    // Each listener's reports carry the number it was started under. If listener 3 is replaced by
    // 4, a late report from 3 finds 4 here and is dropped.
    const auto generation = ++serverGeneration_;
    auto server = listenerFactory_(DinkHTTPServer::Configuration{
        port(), dinkToken, connectRouteToken, recordingArrival(eventHandler_, &DinkConnectionController::lastEventAt),
        recordingArrival(connectEventHandler_, &DinkConnectionController::lastConnectEventAt)});
    try {
        server->start([this, alive = std::weak_ptr(alive_), &main = main_,
                       generation](const IngestListener::StateChange& change) {
            // Posting moves the report to the main executor, whichever thread the listener calls
            // from; the generation is compared there, when the report is applied.
            main.post([this, alive, generation, change] {
                if (alive.lock() && generation == serverGeneration_) {
                    applyListenerState(change);
                }
            });
        });
    } catch (const std::exception& error) {
        isListening.set(false);
        lastError.set(error.what());
        return;
    }
    // Stored only after a successful start; a listener whose start throws is destroyed on return
    // and `server_` stays null.
    server_ = std::move(server);
}

// Wraps a handler so that each answered event also updates a time. `arrival` is a pointer to
// member that picks which of the two published times it is.
DinkIngestHandler DinkConnectionController::recordingArrival(
    DinkIngestHandler handler, Published<std::optional<Instant>> DinkConnectionController::*arrival) {
    if (arrivalNoting_ == ArrivalNoting::byHandler) {
        // A second note after the reply would cost every post another turn
        // of the main thread.
        return handler;
    }
    return [handler = std::move(handler), this, alive = std::weak_ptr(alive_), &main = main_, arrival](
               DinkIngestPayload payload, IngestReply reply) {
        // Without a handler the sender still gets an answer, and no arrival is noted.
        if (!handler) {
            return reply(IngestDelivery::failed);
        }
        handler(std::move(payload), [reply = std::move(reply), this, alive, &main, arrival](IngestDelivery delivery) {
            // The reply goes first, so the sender does not wait for the main executor. The time is
            // noted whatever the delivery result was.
            reply(delivery);
            main.post([this, alive, arrival] {
                if (alive.lock()) {
                    (this->*arrival).set(std::chrono::system_clock::now());
                }
            });
        });
    };
}

// Reached only on the main executor and for the current generation, so it may set published values
// directly.
void DinkConnectionController::applyListenerState(const IngestListener::StateChange& change) {
    switch (change.state) {
        case IngestListener::State::ready:
            isListening.set(true);
            lastError.set(std::nullopt);
            break;
        case IngestListener::State::failed:
            isListening.set(false);
            // The listener keeps trying a taken port; the player can also move it.
            lastError.set(change.portInUse ? fmt::format("Port {} is in use by another program. Choose another port in "
                                                         "Settings.",
                                                         port())
                                           : change.errorDescription);
            break;
        case IngestListener::State::cancelled:
            // `lastError` is left alone, so an earlier explanation stays visible.
            isListening.set(false);
            break;
    }
}

void DinkConnectionController::stop() {
    // Raised before cancelling, so reports the old listener has yet to deliver are ignored. That
    // includes its cancelled state, which is why `isListening` is cleared by hand below.
    ++serverGeneration_;
    if (server_) {
        server_->cancel();
        server_.reset();
    }
    isListening.set(false);
}

void DinkConnectionController::restart() {
    // Nothing to restart until `start` has supplied both handlers.
    if (!eventHandler_ || !connectEventHandler_) {
        return;
    }
    // The old listener stops at once, but the new one waits for the token lookup, so for a moment
    // nothing is listening.
    stop();
    if (isEnabled()) {
        start(eventHandler_, connectEventHandler_);
    }
}

void DinkConnectionController::regenerateToken() { regenerate(LoopbackTokenService::dink); }

void DinkConnectionController::regenerateConnectToken() { regenerate(LoopbackTokenService::connect); }

// Replaces one token in the store on the worker, then publishes it. If that fails, only
// `lastError` changes and the running listener goes on with the old token.
void DinkConnectionController::regenerate(LoopbackTokenService service) {
    worker_.post([this, alive = std::weak_ptr(alive_), tokens = tokens_, &main = main_, service] {
        std::string newToken;
        std::string failure;
        try {
            newToken = tokens->regenerate(service);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        auto keptIn = tokens->whereKept(LoopbackTokenService::dink);
        main.post([this, alive, service, newToken, failure, keptIn] {
            if (!alive.lock()) {
                return;
            }
            if (!failure.empty()) {
                lastError.set(failure);
                return;
            }
            tokenKeptIn.set(keptIn);
            (service == LoopbackTokenService::dink ? token : connectToken).set(newToken);
            // A listener is given its tokens when it is built, so a new one is needed to accept
            // the new token. While disabled, this starts nothing.
            restart();
        });
    });
}

// Built afresh on each call, so it follows changes of port and token.
std::string DinkConnectionController::connectionURL() const { return webhookURL(port(), "dink", token()); }

std::string DinkConnectionController::connectConnectionURL() const {
    return webhookURL(port(), "connect", connectToken());
}

}  // namespace orvane
