#include "ingest/DinkConnectionController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "ingest/DinkConnectionError.h"

namespace orvane {

namespace {

std::string webhookURL(std::uint16_t port, std::string_view route, const std::string& token) {
    if (token.empty()) {
        return "Token unavailable";
    }
    return fmt::format("http://127.0.0.1:{}/ingest/{}/{}", port, route, token);
}

}  // namespace

DinkConnectionController::ListenerFactory DinkConnectionController::httpServerFactory() {
    return [](DinkHTTPServer::Configuration configuration) -> std::unique_ptr<IngestListener> {
        return std::make_unique<DinkHTTPServer>(std::move(configuration));
    };
}

DinkConnectionController::DinkConnectionController(std::shared_ptr<LoopbackTokenStore> tokens,
                                                   ListenerFactory listenerFactory, ControllerDispatch dispatch)
    : tokens_(std::move(tokens)), listenerFactory_(std::move(listenerFactory)), dispatch_(std::move(dispatch)) {}

// The listener goes with its owner: no thread of it may outlive the handlers.
DinkConnectionController::~DinkConnectionController() {
    if (server_) {
        server_->cancel();
    }
}

void DinkConnectionController::configure(std::uint16_t port, bool enabled) {
    if (port == port_ && enabled == isEnabled_) {
        return;
    }
    port_ = port;
    isEnabled_ = enabled;
    publish();
    if (enabled) {
        restart();
    } else {
        stop();
    }
}

void DinkConnectionController::start(DinkIngestHandler eventHandler, DinkIngestHandler connectEventHandler) {
    eventHandler_ = std::move(eventHandler);
    connectEventHandler_ = std::move(connectEventHandler);
    dispatch_.runInBackground([this, alive = std::weak_ptr(alive_), tokens = tokens_, dispatch = dispatch_] {
        std::string dinkToken;
        std::string connectToken;
        std::string failure;
        try {
            dinkToken = tokens->resolve(LoopbackTokenService::dink);
            connectToken = tokens->resolve(LoopbackTokenService::connect);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        dispatch.runOnOwner([this, alive, dinkToken, connectToken, failure] {
            if (!alive.lock()) {
                return;
            }
            if (!failure.empty()) {
                isListening_ = false;
                lastError_ = failure;
                publish();
                return;
            }
            token_ = dinkToken;
            connectToken_ = connectToken;
            publish();
            startServer(dinkToken, connectToken);
        });
    });
}

void DinkConnectionController::startServer(const std::string& dinkToken, const std::string& connectToken) {
    if (!isEnabled_) {
        return;
    }
    token_ = dinkToken;
    connectToken_ = connectToken;
    // Never two listeners: the running one goes before its successor starts.
    if (server_) {
        server_->cancel();
        server_.reset();
    }
    if (port_ == 0) {
        isListening_ = false;
        lastError_ = DinkConnectionError(DinkConnectionError::Kind::invalidPort).what();
        publish();
        return;
    }
    const auto generation = ++serverGeneration_;
    auto server = listenerFactory_(DinkHTTPServer::Configuration{
        port_, dinkToken, connectToken, recordingArrival(eventHandler_, &DinkConnectionController::lastEventAt_),
        recordingArrival(connectEventHandler_, &DinkConnectionController::lastConnectEventAt_)});
    try {
        server->start([this, alive = std::weak_ptr(alive_), dispatch = dispatch_, generation](
                          const IngestListener::StateChange& change) {
            dispatch.runOnOwner([this, alive, generation, change] {
                if (alive.lock() && generation == serverGeneration_) {
                    applyListenerState(change);
                }
            });
        });
    } catch (const std::exception& error) {
        isListening_ = false;
        lastError_ = error.what();
        publish();
        return;
    }
    server_ = std::move(server);
    publish();
}

DinkIngestHandler DinkConnectionController::recordingArrival(DinkIngestHandler handler,
                                                             std::optional<Instant> DinkConnectionController::*field) {
    return [handler = std::move(handler), this, alive = std::weak_ptr(alive_), dispatch = dispatch_,
            field](const DinkIngestPayload& payload) {
        const auto delivery = handler ? handler(payload) : IngestDelivery::failed;
        dispatch.runOnOwner([this, alive, field] {
            if (alive.lock()) {
                this->*field = std::chrono::system_clock::now();
                publish();
            }
        });
        return delivery;
    };
}

void DinkConnectionController::applyListenerState(const IngestListener::StateChange& change) {
    switch (change.state) {
        case IngestListener::State::ready:
            isListening_ = true;
            lastError_.reset();
            break;
        case IngestListener::State::failed:
            isListening_ = false;
            lastError_ = change.errorDescription;
            break;
        case IngestListener::State::cancelled:
            isListening_ = false;
            break;
    }
    publish();
}

void DinkConnectionController::stop() {
    ++serverGeneration_;
    if (server_) {
        server_->cancel();
        server_.reset();
    }
    isListening_ = false;
    publish();
}

void DinkConnectionController::restart() {
    if (!eventHandler_ || !connectEventHandler_) {
        return;
    }
    stop();
    if (isEnabled_) {
        start(eventHandler_, connectEventHandler_);
    }
}

void DinkConnectionController::regenerateToken() { regenerate(LoopbackTokenService::dink); }

void DinkConnectionController::regenerateConnectToken() { regenerate(LoopbackTokenService::connect); }

void DinkConnectionController::regenerate(LoopbackTokenService service) {
    dispatch_.runInBackground([this, alive = std::weak_ptr(alive_), tokens = tokens_, dispatch = dispatch_, service] {
        std::string token;
        std::string failure;
        try {
            token = tokens->regenerate(service);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        dispatch.runOnOwner([this, alive, service, token, failure] {
            if (!alive.lock()) {
                return;
            }
            if (!failure.empty()) {
                lastError_ = failure;
                publish();
                return;
            }
            (service == LoopbackTokenService::dink ? token_ : connectToken_) = token;
            publish();
            restart();
        });
    });
}

std::string DinkConnectionController::connectionURL() const { return webhookURL(port_, "dink", token_); }

std::string DinkConnectionController::connectConnectionURL() const {
    return webhookURL(port_, "connect", connectToken_);
}

void DinkConnectionController::publish() {
    if (changeHandler_) {
        changeHandler_();
    }
}

}  // namespace orvane
