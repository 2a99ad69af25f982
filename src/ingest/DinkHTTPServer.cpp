#include "ingest/DinkHTTPServer.h"

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <exception>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "ingest/HTTPIngestRequest.h"
#include "ingest/IngestRequestReader.h"

namespace orvane {

namespace {

using asio::ip::tcp;

const char* reasonPhrase(int status) {
    switch (status) {
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 501:
            return "Not Implemented";
        default:
            return "Error";
    }
}

// The path token is compared in constant time so its digits cannot be probed
// one by one; its length is no secret.
bool routeMatches(std::string_view path, std::string_view prefix, std::string_view token) {
    if (token.empty() || path.size() != prefix.size() + token.size() || path.substr(0, prefix.size()) != prefix) {
        return false;
    }
    return CRYPTO_memcmp(path.data() + prefix.size(), token.data(), token.size()) == 0;
}

// Bytes past the declared body are taken for the next request of a client
// that keeps its connection, and dropped; they are a framing fault when it
// said it sends nothing more, or when the declared body is no payload.
bool framingHoldsWithBytesBeyond(HTTPIngestRequest& request) {
    if (request.asksToClose()) {
        return false;
    }
    request.dropBytesBeyondDeclaredBody();
    const auto payload = request.payloadJSON();
    return payload && Json::accept(payload->begin(), payload->end());
}

}  // namespace

// Connections are read and answered on the one thread of `context_`, so they
// need no locks. A handler only starts the storing and answers later from
// whichever thread finished it: a post in progress holds up no other and holds
// no thread, and posts that arrive together can be stored together.
class DinkHTTPServer::Engine {
public:
    Engine(Configuration configuration, Limits limits)
        : configuration_(std::move(configuration)),
          limits_(limits),
          acceptor_(context_),
          bindRetry_(context_),
          chunk_(std::max<std::size_t>(1, limits.chunkBytes)) {}

    ~Engine() { cancel(); }

    void start(StateHandler stateHandler) {
        cancel();
        stateHandler_ = std::move(stateHandler);
        cancelled_ = false;
        retryDelay_ = limits_.bindRetryFirst;
        const auto outcome = bind();
        asio::post(context_, [this, outcome] {
            report(outcome);
            if (outcome.state == State::failed) {
                scheduleBindRetry();
            }
        });
        context_.restart();
        work_.emplace(context_.get_executor());
        replies_ = std::make_shared<ReplyRoute>();
        replies_->engine = this;
        thread_ = std::thread([this] { context_.run(); });
    }

    void cancel() {
        if (!thread_.joinable()) {
            return;
        }
        {
            // An answer that comes later finds no listener and is dropped.
            const std::lock_guard lock(replies_->mutex);
            replies_->engine = nullptr;
        }
        asio::post(context_, [this] {
            cancelled_ = true;
            bindRetry_.cancel();
            asio::error_code ignored;
            acceptor_.close(ignored);
            if (waiting_) {
                waiting_->socket.close(ignored);
                waiting_.reset();
            }
            for (const auto& connection : connections_) {
                connection->socket.close(ignored);
                connection->timer.cancel();
            }
            connections_.clear();
            report({State::cancelled, {}});
            context_.stop();
        });
        work_.reset();
        thread_.join();
        // What the stop left queued (the aborted accept among it) runs now,
        // so a later start begins from a clean slate.
        context_.restart();
        context_.poll();
        localPort_ = 0;
    }

    std::uint16_t localPort() const { return localPort_; }

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        Connection(asio::io_context& context, std::size_t maxRequestBytes,
                   IngestRequestReader::HeaderLimits headerLimits)
            : socket(context), timer(context), reader(maxRequestBytes, headerLimits) {}
        tcp::socket socket;
        asio::steady_timer timer;
        IngestRequestReader reader;
        Clock::time_point acceptedAt;
        std::uint64_t bytesReceived = 0;
        bool awaitingHandler = false;
        std::shared_ptr<IngestStoreClaim> storeClaim;
        // Past its deadline while its storing runs.
        bool storingOverdue = false;
        bool replied = false;
        bool lingering = false;
        // Lingering reads on to the client's end, not only to its declared one.
        bool drainsToEnd = false;
    };
    using ConnectionPointer = std::shared_ptr<Connection>;

    // How a handler's answer, from any thread, reaches the listener's thread
    // while this run of the listener lasts.
    struct ReplyRoute {
        std::mutex mutex;
        Engine* engine = nullptr;
    };

    // Binds and starts listening. The address is reused so the TIME-WAIT
    // sockets of connections this server closed first do not keep a
    // restarted listener off its port; SO_REUSEPORT is never set, so another
    // process cannot share it.
    StateChange bind() {
        asio::error_code error;
        acceptor_.open(tcp::v4(), error);
        if (!error) {
            acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
        }
        if (!error) {
            acceptor_.bind(tcp::endpoint(asio::ip::address_v4::loopback(), configuration_.port), error);
        }
        if (!error) {
            acceptor_.listen(asio::socket_base::max_listen_connections, error);
        }
        if (error) {
            // Like any later failure, a taken port is reported as a state, not thrown.
            asio::error_code ignored;
            acceptor_.close(ignored);
            return {State::failed, error.message(), error == asio::error::address_in_use};
        }
        localPort_ = acceptor_.local_endpoint().port();
        acceptNext();
        return {State::ready, {}};
    }

    void scheduleBindRetry() {
        bindRetry_.expires_after(retryDelay_);
        retryDelay_ = std::min(retryDelay_ * 2, limits_.bindRetryLimit);
        bindRetry_.async_wait([this](const asio::error_code& error) {
            if (error || cancelled_) {
                return;
            }
            const auto outcome = bind();
            if (outcome.state == State::ready) {
                report(outcome);
            } else {
                scheduleBindRetry();
            }
        });
    }

    void report(const StateChange& change) {
        if (stateHandler_) {
            stateHandler_(change);
        }
    }

    // One accept is always pending unless a newcomer is already waiting for
    // a slot; accepting resumes when a connection ends.
    void acceptNext() {
        if (accepting_ || waiting_ || !acceptor_.is_open()) {
            return;
        }
        accepting_ = true;
        auto connection = std::make_shared<Connection>(
            context_, limits_.maxRequestBytes,
            IngestRequestReader::HeaderLimits{limits_.maxHeaderLineBytes, limits_.maxHeaderBytes});
        acceptor_.async_accept(connection->socket, [this, connection](const asio::error_code& error) {
            accepting_ = false;
            if (error == asio::error::operation_aborted) {
                return;
            }
            if (!error && isFromLoopback(*connection)) {
                if (connections_.size() >= limits_.maxConnections && !displaceLeastAdvancedConnection()) {
                    waiting_ = connection;
                    return;
                }
                admit(connection);
            }
            acceptNext();
        });
    }

    static bool isFromLoopback(Connection& connection) {
        asio::error_code error;
        const auto peer = connection.socket.remote_endpoint(error);
        if (error || !peer.address().is_loopback()) {
            connection.socket.close(error);
            return false;
        }
        return true;
    }

    // How far a connection is from being answered, for choosing whom a
    // newcomer displaces: one done but for its lingering, then one still in
    // its headers, then one reading its body, each by the bytes it sent
    // (those still unread in the socket count). A request being answered is
    // never cut off.
    static std::optional<std::pair<int, std::uint64_t>> advancement(Connection& connection) {
        if (connection.lingering) {
            return std::pair{0, std::uint64_t{0}};
        }
        if (connection.replied || connection.awaitingHandler) {
            return std::nullopt;
        }
        asio::error_code error;
        const auto sent = connection.bytesReceived + connection.socket.available(error);
        return std::pair{connection.reader.hasHeaderBlock() ? 2 : 1, sent};
    }

    // False when every connection is being answered.
    bool displaceLeastAdvancedConnection() {
        // In accept order, so of equals the oldest goes.
        ConnectionPointer least;
        std::pair<int, std::uint64_t> leastAdvancement;
        for (const auto& connection : connections_) {
            const auto reached = advancement(*connection);
            if (reached && (!least || *reached < leastAdvancement)) {
                least = connection;
                leastAdvancement = *reached;
            }
        }
        if (!least) {
            return false;
        }
        close(least, false);
        return true;
    }

    void admit(const ConnectionPointer& connection) {
        asio::error_code ignored;
        connection->socket.non_blocking(true, ignored);
        connection->acceptedAt = Clock::now();
        connections_.push_back(connection);
        armDeadline(connection, connection->acceptedAt + std::min(limits_.headerTimeout, limits_.requestTimeout));
        // A client sends its request as it connects: what already arrived is
        // read now, without waiting a turn of the loop to hear it is there.
        readReady(connection, {});
    }

    void armDeadline(const ConnectionPointer& connection, Clock::time_point deadline) {
        connection->timer.expires_at(deadline);
        connection->timer.async_wait([this, connection](const asio::error_code& timerError) {
            if (timerError) {
                return;
            }
            if (connection->awaitingHandler) {
                if (connection->storeClaim && !connection->storeClaim->expire()) {
                    if (!connection->storingOverdue) {
                        // Its storing began; its outcome may still come within the grace.
                        connection->storingOverdue = true;
                        AppLog::warning("Ingest", "A post is still being stored at its deadline.");
                        armDeadline(connection, Clock::now() + limits_.storingGrace);
                        return;
                    }
                    // Never held unbounded: the store keeps it once, so the retry finds it kept.
                    AppLog::warning("Ingest", "A post still being stored past its deadline is answered as failed.");
                    answerHandled(connection, IngestDelivery::failed);
                    return;
                }
                // Nothing of it is or will be stored, so the plug-in's retry is safe.
                AppLog::warning("Ingest", "A post was not stored in time and is answered as failed.");
                answerHandled(connection, IngestDelivery::failed);
            } else if (!connection->replied || connection->lingering) {
                close(connection);
            }
        });
    }

    // Waits until the socket is readable and reads into the one shared chunk,
    // so a connection that sends nothing holds no buffer.
    void readNext(const ConnectionPointer& connection) {
        connection->socket.async_wait(tcp::socket::wait_read, [this, connection](const asio::error_code& waitError) {
            if (waitError == asio::error::operation_aborted || !connection->socket.is_open() ||
                (connection->replied && !connection->lingering)) {
                return;
            }
            readReady(connection, waitError);
        });
    }

    // Reads what the socket holds, or waits for more when it holds nothing yet.
    void readReady(const ConnectionPointer& connection, const asio::error_code& waitError) {
        asio::error_code error = waitError;
        std::size_t count = 0;
        if (!error) {
            count = connection->socket.read_some(asio::buffer(chunk_), error);
        }
        if (error == asio::error::would_block || error == asio::error::try_again) {
            readNext(connection);
            return;
        }
        connection->bytesReceived += count;
        if (connection->lingering) {
            linger(connection, error);
        } else {
            consume(connection, std::string_view(chunk_.data(), count), error);
        }
    }

    void consume(const ConnectionPointer& connection, std::string_view bytes, const asio::error_code& error) {
        const bool hadHeaderBlock = connection->reader.hasHeaderBlock();
        switch (connection->reader.append(bytes)) {
            case IngestRequestReader::Progress::complete:
                connection->timer.cancel();
                return complete(connection);
            case IngestRequestReader::Progress::tooLarge:
                return refuse(connection, 413);
            case IngestRequestReader::Progress::unreadableLength:
                return refuse(connection, 400);
            case IngestRequestReader::Progress::lengthRequired:
                return refuse(connection, 411);
            case IngestRequestReader::Progress::unsupportedEncoding:
                return refuse(connection, 501);
            case IngestRequestReader::Progress::unreadableRequest:
                return refuse(connection, 400);
            case IngestRequestReader::Progress::headersTooLarge:
                return refuse(connection, 431);
            case IngestRequestReader::Progress::needMore:
                break;
        }
        if (error) {
            reply(connection, 400);
            return;
        }
        if (!hadHeaderBlock && connection->reader.hasHeaderBlock()) {
            armBodyDeadline(connection);
        }
        readNext(connection);
    }

    // The headers came in time; the body must keep the minimum rate, within
    // the rest of the request's time.
    void armBodyDeadline(const ConnectionPointer& connection) {
        const auto declared = connection->reader.declaredRequestBytes().value_or(0);
        const auto remaining = declared > connection->bytesReceived ? declared - connection->bytesReceived : 0;
        const auto rate = std::max<std::uint64_t>(1, limits_.minBodyBytesPerSecond);
        const auto bodyTime = std::chrono::milliseconds(std::min<std::uint64_t>(remaining * 1000 / rate, 86'400'000));
        armDeadline(connection, std::min(connection->acceptedAt + limits_.requestTimeout,
                                         Clock::now() + limits_.bodyGrace + bodyTime));
    }

    void complete(const ConnectionPointer& connection) {
        asio::error_code ignored;
        const auto beyond = connection->reader.bytesBeyondDeclared() + connection->socket.available(ignored);
        auto request = connection->reader.takeRequest();
        if (!request) {
            return reply(connection, 400);
        }
        if (beyond > 0 && !framingHoldsWithBytesBeyond(*request)) {
            connection->drainsToEnd = true;
            return refuse(connection, 400);
        }
        handle(connection, *request);
    }

    // Answers before the body is read, then drops what the client still
    // sends of its request so that it reads the reply rather than a reset.
    void refuse(const ConnectionPointer& connection, int status) {
        connection->reader.discard();
        const auto declared = connection->reader.declaredRequestBytes();
        if (!connection->drainsToEnd && declared && connection->bytesReceived >= *declared) {
            reply(connection, status);
            return;
        }
        connection->lingering = true;
        armDeadline(connection, Clock::now() + limits_.lingerTimeout);
        reply(connection, status);
        readNext(connection);
    }

    void linger(const ConnectionPointer& connection, const asio::error_code& error) {
        const auto declared = connection->reader.declaredRequestBytes();
        const bool allRead = !connection->drainsToEnd && declared && connection->bytesReceived >= *declared;
        if (error || allRead || connection->bytesReceived > 2 * std::uint64_t{limits_.maxRequestBytes}) {
            close(connection);
            return;
        }
        readNext(connection);
    }

    void handle(const ConnectionPointer& connection, const HTTPIngestRequest& request) {
        const DinkIngestHandler* handler = routedHandler(request);
        if (!handler) {
            return reply(connection, 404);
        }
        auto payloadJSON = request.payloadJSON();
        if (!payloadJSON) {
            return reply(connection, 400);
        }
        if (!*handler) {
            return reply(connection, 500);
        }
        connection->awaitingHandler = true;
        connection->storeClaim = std::make_shared<IngestStoreClaim>();
        armDeadline(connection, Clock::now() + limits_.handlerTimeout);
        try {
            (*handler)(DinkIngestPayload{std::move(*payloadJSON), request.screenshotData(), connection->storeClaim},
                       replyFor(connection));
        } catch (const std::exception& error) {
            AppLog::warning("Ingest", std::string("The payload handler failed: ") + error.what());
            answerHandled(connection, IngestDelivery::failed);
        }
    }

    const DinkIngestHandler* routedHandler(const HTTPIngestRequest& request) const {
        if (request.method() != "POST") {
            return nullptr;
        }
        if (routeMatches(request.path(), "/ingest/dink/", configuration_.dinkToken)) {
            return &configuration_.dinkEventHandler;
        }
        if (routeMatches(request.path(), "/ingest/connect/", configuration_.connectToken)) {
            return &configuration_.connectEventHandler;
        }
        return nullptr;
    }

    // Callable from any thread, once; the connection is only touched on the
    // listener's thread, and only while it is still open.
    IngestReply replyFor(const ConnectionPointer& connection) {
        return [route = replies_, held = std::weak_ptr(connection),
                answered = std::make_shared<std::atomic<bool>>(false)](IngestDelivery delivery) {
            if (answered->exchange(true)) {
                return;
            }
            const std::lock_guard lock(route->mutex);
            if (auto* engine = route->engine) {
                asio::post(engine->context_, [engine, held, delivery] {
                    if (const auto connection = held.lock()) {
                        engine->answerHandled(connection, delivery);
                    }
                });
            }
        };
    }

    void answerHandled(const ConnectionPointer& connection, IngestDelivery delivery) {
        if (!connection->awaitingHandler) {
            return;
        }
        connection->awaitingHandler = false;
        if (connection->socket.is_open()) {
            reply(connection, delivery == IngestDelivery::stored    ? 204
                              : delivery == IngestDelivery::refused ? 400
                                                                    : 500);
        }
    }

    void reply(const ConnectionPointer& connection, int status) {
        connection->replied = true;
        if (!connection->lingering) {
            connection->timer.cancel();
        }
        auto text = std::make_shared<std::string>(replyText(status));
        if (!connection->lingering && writesAtOnce(connection, *text)) {
            // The answer and the end of the connection reach the client together.
            close(connection);
            return;
        }
        asio::async_write(connection->socket, asio::buffer(*text),
                          [this, connection, text](const asio::error_code& error, std::size_t) {
                              if (connection->lingering && !error) {
                                  asio::error_code ignored;
                                  connection->socket.shutdown(tcp::socket::shutdown_send, ignored);
                                  return;
                              }
                              close(connection);
                          });
    }

    // A reply is a few hundred bytes into an empty send buffer, so it is
    // written here rather than a turn of the loop later; whatever did not fit
    // stays in `text` for the asynchronous write. True when nothing is left to
    // send, or the connection failed and can only be closed.
    static bool writesAtOnce(const ConnectionPointer& connection, std::string& text) {
        asio::error_code error;
        const auto written = connection->socket.write_some(asio::buffer(text), error);
        if (error == asio::error::would_block || error == asio::error::try_again) {
            return false;
        }
        if (error) {
            return true;
        }
        text.erase(0, written);
        return text.empty();
    }

    void close(const ConnectionPointer& connection, bool admitWaiting = true) {
        asio::error_code ignored;
        connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
        connection->socket.close(ignored);
        connection->timer.cancel();
        const auto entry = std::find(connections_.begin(), connections_.end(), connection);
        if (entry == connections_.end()) {
            return;
        }
        connections_.erase(entry);
        if (!admitWaiting) {
            return;
        }
        if (waiting_) {
            auto next = std::move(waiting_);
            waiting_.reset();
            admit(next);
        }
        acceptNext();
    }

    Configuration configuration_;
    Limits limits_;
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    asio::steady_timer bindRetry_;
    std::chrono::milliseconds retryDelay_{};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
    std::thread thread_;
    std::shared_ptr<ReplyRoute> replies_;
    StateHandler stateHandler_;
    std::list<ConnectionPointer> connections_;  // in accept order
    ConnectionPointer waiting_;                 // accepted while every slot was busy
    std::vector<char> chunk_;
    bool accepting_ = false;
    bool cancelled_ = false;
    std::atomic<std::uint16_t> localPort_{0};
};

DinkHTTPServer::DinkHTTPServer(Configuration configuration) : DinkHTTPServer(std::move(configuration), Limits{}) {}

DinkHTTPServer::DinkHTTPServer(Configuration configuration, Limits limits)
    : engine_(std::make_unique<Engine>(std::move(configuration), limits)) {}

DinkHTTPServer::~DinkHTTPServer() = default;

void DinkHTTPServer::start(StateHandler stateHandler) { engine_->start(std::move(stateHandler)); }

void DinkHTTPServer::cancel() { engine_->cancel(); }

std::uint16_t DinkHTTPServer::localPort() const { return engine_->localPort(); }

std::string DinkHTTPServer::replyText(int status) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status,
                       reasonPhrase(status));
}

}  // namespace orvane
