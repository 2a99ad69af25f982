#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Executor.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "ingest/DinkHTTPServer.h"
#include "ingest/DinkIngestHandler.h"
#include "ingest/IngestListener.h"
#include "ingest/LoopbackTokenService.h"
#include "ingest/LoopbackTokenStore.h"

namespace orvane {

// Owns the loopback ingest endpoint: its port and switch, the two path
// tokens, the running listener and the status the settings screens show.
// Used on the main thread only; token work runs on the worker executor.
// The webhook URLs carry the tokens: they are for the user to copy and are
// never logged or written into reports.
class DinkConnectionController {
public:
    using ListenerFactory = std::function<std::unique_ptr<IngestListener>(DinkHTTPServer::Configuration)>;

    static constexpr std::uint16_t kDefaultPort = 48631;
    static constexpr std::array<std::string_view, 2> kAcceptedContentTypes = {"application/json",
                                                                              "multipart/form-data"};

    // The factory making the real loopback HTTP server.
    static ListenerFactory httpServerFactory();

    // Both executors must outlive the controller.
    DinkConnectionController(std::shared_ptr<LoopbackTokenStore> tokens, ListenerFactory listenerFactory,
                             Executor& main, Executor& worker);
    ~DinkConnectionController();
    DinkConnectionController(const DinkConnectionController&) = delete;
    DinkConnectionController& operator=(const DinkConnectionController&) = delete;

    // Published state; only the controller sets it.
    Published<std::string> token;         // Dink path token, empty until resolved
    Published<std::string> connectToken;  // Orvane Connect path token
    // Where the Dink token is kept ("in the desktop keyring"), once resolved.
    Published<std::optional<std::string>> tokenKeptIn;
    Published<bool> isListening{false};
    Published<std::optional<std::string>> lastError;
    Published<std::optional<Instant>> lastEventAt;
    Published<std::optional<Instant>> lastConnectEventAt;
    Published<std::uint16_t> port{kDefaultPort};
    Published<bool> isEnabled{true};

    const DinkIngestHandler& eventHandler() const { return eventHandler_; }
    const DinkIngestHandler& connectEventHandler() const { return connectEventHandler_; }

    // Takes the new values; restarts or stops the listener only when one changed.
    void configure(std::uint16_t port, bool enabled);
    // Who notes an arrival in `lastEventAt` / `lastConnectEventAt`: this
    // controller, on the main thread once the handler has replied, or the
    // handler itself, before it replies (then nothing follows the reply).
    enum class ArrivalNoting { afterReply, byHandler };

    // Keeps both handlers, resolves the tokens in the background, then listens when enabled.
    void start(DinkIngestHandler eventHandler, DinkIngestHandler connectEventHandler,
               ArrivalNoting noting = ArrivalNoting::afterReply);
    void stop();
    // With handlers present: stop, then start again when enabled.
    void restart();
    void regenerateToken();
    void regenerateConnectToken();

    std::string connectionURL() const;
    std::string connectConnectionURL() const;

private:
    void startServer(const std::string& dinkToken, const std::string& connectRouteToken);
    void regenerate(LoopbackTokenService service);
    void applyListenerState(const IngestListener::StateChange& change);
    DinkIngestHandler recordingArrival(DinkIngestHandler handler,
                                       Published<std::optional<Instant>> DinkConnectionController::*arrival);

    std::shared_ptr<LoopbackTokenStore> tokens_;
    ListenerFactory listenerFactory_;
    Executor& main_;
    Executor& worker_;
    // Callbacks hold this weakly: once the controller is gone they do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    std::unique_ptr<IngestListener> server_;
    // States of listeners that were replaced are ignored.
    std::uint64_t serverGeneration_ = 0;
    DinkIngestHandler eventHandler_;
    DinkIngestHandler connectEventHandler_;
    ArrivalNoting arrivalNoting_ = ArrivalNoting::afterReply;
};

}  // namespace orvane
