#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Instant.h"
#include "ingest/ControllerDispatch.h"
#include "ingest/DinkHTTPServer.h"
#include "ingest/DinkIngestHandler.h"
#include "ingest/IngestListener.h"
#include "ingest/LoopbackTokenService.h"
#include "ingest/LoopbackTokenStore.h"

namespace orvane {

// Owns the loopback ingest endpoint: its port and switch, the two path
// tokens, the running listener and the status the settings screens show.
// Used on its owner's thread only; token work runs in the background.
// The webhook URLs carry the tokens: they are for the user to copy and are
// never logged or written into reports.
class DinkConnectionController {
public:
    using ListenerFactory = std::function<std::unique_ptr<IngestListener>(DinkHTTPServer::Configuration)>;

    static constexpr std::uint16_t kDefaultPort = 48631;
    static constexpr std::array<std::string_view, 2> kAcceptedContentTypes = {"application/json", "multipart/form-data"};

    // The factory making the real loopback HTTP server.
    static ListenerFactory httpServerFactory();

    DinkConnectionController(std::shared_ptr<LoopbackTokenStore> tokens, ListenerFactory listenerFactory,
                             ControllerDispatch dispatch);
    ~DinkConnectionController();
    DinkConnectionController(const DinkConnectionController&) = delete;
    DinkConnectionController& operator=(const DinkConnectionController&) = delete;

    // Called on the owner's thread after any of the values below changed.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

    const std::string& token() const { return token_; }
    const std::string& connectToken() const { return connectToken_; }
    bool isListening() const { return isListening_; }
    const std::optional<std::string>& lastError() const { return lastError_; }
    const std::optional<Instant>& lastEventAt() const { return lastEventAt_; }
    const std::optional<Instant>& lastConnectEventAt() const { return lastConnectEventAt_; }
    std::uint16_t port() const { return port_; }
    bool isEnabled() const { return isEnabled_; }
    const DinkIngestHandler& eventHandler() const { return eventHandler_; }
    const DinkIngestHandler& connectEventHandler() const { return connectEventHandler_; }

    // Takes the new values; restarts or stops the listener only when one changed.
    void configure(std::uint16_t port, bool enabled);
    // Keeps both handlers, resolves the tokens in the background, then listens when enabled.
    void start(DinkIngestHandler eventHandler, DinkIngestHandler connectEventHandler);
    void stop();
    // With handlers present: stop, then start again when enabled.
    void restart();
    void regenerateToken();
    void regenerateConnectToken();

    std::string connectionURL() const;
    std::string connectConnectionURL() const;

private:
    void startServer(const std::string& dinkToken, const std::string& connectToken);
    void regenerate(LoopbackTokenService service);
    void applyListenerState(const IngestListener::StateChange& change);
    DinkIngestHandler recordingArrival(DinkIngestHandler handler, std::optional<Instant> DinkConnectionController::*field);
    void publish();

    std::shared_ptr<LoopbackTokenStore> tokens_;
    ListenerFactory listenerFactory_;
    ControllerDispatch dispatch_;
    // Callbacks hold this weakly: once the controller is gone they do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::function<void()> changeHandler_;

    std::string token_;
    std::string connectToken_;
    bool isListening_ = false;
    std::optional<std::string> lastError_;
    std::optional<Instant> lastEventAt_;
    std::optional<Instant> lastConnectEventAt_;
    std::uint16_t port_ = kDefaultPort;
    bool isEnabled_ = true;

    std::unique_ptr<IngestListener> server_;
    // States of listeners that were replaced are ignored.
    std::uint64_t serverGeneration_ = 0;
    DinkIngestHandler eventHandler_;
    DinkIngestHandler connectEventHandler_;
};

}  // namespace orvane
