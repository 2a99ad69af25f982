#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ingest/DinkIngestHandler.h"
#include "ingest/IngestListener.h"

namespace orvane {

// The loopback HTTP endpoint of the Dink and Orvane Connect plug-ins: one
// request per connection on 127.0.0.1, empty replies, on a thread of its own.
class DinkHTTPServer final : public IngestListener {
public:
    struct Configuration {
        std::uint16_t port = 0;  // 0 takes a free port (see localPort())
        std::string dinkToken;
        std::string connectToken;
        DinkIngestHandler dinkEventHandler;
        DinkIngestHandler connectEventHandler;
    };

    struct Limits {
        std::size_t maxRequestBytes = 10'485'760;
        std::size_t chunkBytes = 65'536;
        // A connection that has not delivered a complete request by then is closed.
        std::chrono::milliseconds requestTimeout = std::chrono::seconds(15);
        // The request line and headers must have arrived by then, counted
        // from the accept whatever bytes came, so a silent or trickling
        // client holds a slot only briefly.
        std::chrono::milliseconds headerTimeout = std::chrono::seconds(2);
        // Past its headers, the body must arrive at this average rate after a
        // grace period (and within the request's time).
        std::size_t minBodyBytesPerSecond = 65'536;
        std::chrono::milliseconds bodyGrace = std::chrono::seconds(1);
        // One header line (the request line included) and the whole header
        // block; past them the request is refused at once.
        std::size_t maxHeaderLineBytes = 16'384;
        std::size_t maxHeaderBytes = 65'536;
        // After an early refusal the rest of the request is read and dropped
        // for at most this long, so the client sees the reply, not a reset.
        std::chrono::milliseconds lingerTimeout = std::chrono::seconds(1);
        // When every slot is taken, a newcomer displaces the least advanced
        // connection still reading its request; only when every one is
        // being answered does it wait.
        std::size_t maxConnections = 128;
        // A payload whose storing has not begun by then (see the payload's
        // store claim) is answered as failed and never stored, so a stalled
        // model never holds the plug-in's request for ever.
        std::chrono::milliseconds handlerTimeout = std::chrono::seconds(30);
        // One already being stored at that deadline waits at most this much
        // longer for its outcome, then is answered as failed too: the store
        // keeps an event once under its identity, so the plug-in's retry is
        // answered without a second row.
        std::chrono::milliseconds storingGrace = std::chrono::seconds(2);
        // A port another program holds is tried again, waiting twice as long
        // each time up to the limit, until the listener is cancelled.
        std::chrono::milliseconds bindRetryFirst = std::chrono::seconds(1);
        std::chrono::milliseconds bindRetryLimit = std::chrono::seconds(30);
    };

    explicit DinkHTTPServer(Configuration configuration);
    DinkHTTPServer(Configuration configuration, Limits limits);
    ~DinkHTTPServer() override;
    DinkHTTPServer(const DinkHTTPServer&) = delete;
    DinkHTTPServer& operator=(const DinkHTTPServer&) = delete;

    void start(StateHandler stateHandler) override;
    void cancel() override;

    // The port actually listened on; 0 before a successful start.
    std::uint16_t localPort() const;

    // The exact reply of the endpoint for a status code.
    static std::string replyText(int status);

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace orvane
