#include "ingest/DinkHTTPServer.h"

#include <asio.hpp>
#include <atomic>
#include <exception>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>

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
        case 413:
            return "Content Too Large";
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

}  // namespace

// Everything runs on the one thread of `context_`, so connections are served
// one at a time and need no locks.
class DinkHTTPServer::Engine {
public:
    Engine(Configuration configuration, Limits limits)
        : configuration_(std::move(configuration)), limits_(limits), acceptor_(context_) {}

    ~Engine() { cancel(); }

    void start(StateHandler stateHandler) {
        cancel();
        stateHandler_ = std::move(stateHandler);
        acceptor_.open(tcp::v4());
        asio::error_code error;
        // A restart on the same port (a new token) must not wait out the
        // closed connections' TIME_WAIT; a port another listener holds is still refused.
        acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
        acceptor_.bind(tcp::endpoint(asio::ip::address_v4::loopback(), configuration_.port), error);
        if (!error) {
            acceptor_.listen(asio::socket_base::max_listen_connections, error);
        }
        StateChange outcome{State::ready, {}};
        if (error) {
            // Like any later failure, a taken port is reported as a state, not thrown.
            acceptor_.close();
            outcome = {State::failed, error.message()};
        } else {
            localPort_ = acceptor_.local_endpoint().port();
            acceptNext();
        }
        asio::post(context_, [this, outcome] { report(outcome); });
        context_.restart();
        work_.emplace(context_.get_executor());
        thread_ = std::thread([this] { context_.run(); });
    }

    void cancel() {
        if (!thread_.joinable()) {
            return;
        }
        asio::post(context_, [this] {
            asio::error_code ignored;
            acceptor_.close(ignored);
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
        localPort_ = 0;
    }

    std::uint16_t localPort() const { return localPort_; }

private:
    struct Connection {
        Connection(asio::io_context& context, std::size_t maxRequestBytes)
            : socket(context), timer(context), reader(maxRequestBytes) {}
        tcp::socket socket;
        asio::steady_timer timer;
        IngestRequestReader reader;
        std::vector<char> chunk;
        bool replied = false;
    };
    using ConnectionPointer = std::shared_ptr<Connection>;

    void report(const StateChange& change) {
        if (stateHandler_) {
            stateHandler_(change);
        }
    }

    // Accepting pauses while the connection limit is reached and resumes when
    // a connection ends.
    void acceptNext() {
        if (accepting_ || !acceptor_.is_open() || connections_.size() >= limits_.maxConnections) {
            return;
        }
        accepting_ = true;
        auto connection = std::make_shared<Connection>(context_, limits_.maxRequestBytes);
        acceptor_.async_accept(connection->socket, [this, connection](const asio::error_code& error) {
            accepting_ = false;
            if (error == asio::error::operation_aborted) {
                return;
            }
            if (!error) {
                admit(connection);
            }
            acceptNext();
        });
    }

    void admit(const ConnectionPointer& connection) {
        asio::error_code error;
        const auto peer = connection->socket.remote_endpoint(error);
        if (error || !peer.address().is_loopback()) {
            connection->socket.close(error);
            return;
        }
        connections_.insert(connection);
        connection->chunk.resize(std::max<std::size_t>(1, limits_.chunkBytes));
        connection->timer.expires_after(limits_.requestTimeout);
        connection->timer.async_wait([this, connection](const asio::error_code& timerError) {
            if (!timerError && !connection->replied) {
                close(connection);
            }
        });
        readNext(connection);
    }

    void readNext(const ConnectionPointer& connection) {
        connection->socket.async_read_some(
            asio::buffer(connection->chunk),
            [this, connection](const asio::error_code& error, std::size_t count) {
                if (error == asio::error::operation_aborted || connection->replied || !connection->socket.is_open()) {
                    return;
                }
                const auto progress =
                    connection->reader.append(std::string_view(connection->chunk.data(), count));
                if (progress == IngestRequestReader::Progress::tooLarge) {
                    reply(connection, 413);
                } else if (progress == IngestRequestReader::Progress::complete) {
                    connection->timer.cancel();
                    reply(connection, process(*connection->reader.takeRequest()));
                } else if (!error) {
                    readNext(connection);
                } else {
                    reply(connection, 400);
                }
            });
    }

    int process(const HTTPIngestRequest& request) const {
        if (request.method() != "POST") {
            return 404;
        }
        const DinkIngestHandler* handler = nullptr;
        if (routeMatches(request.path(), "/ingest/dink/", configuration_.dinkToken)) {
            handler = &configuration_.dinkEventHandler;
        } else if (routeMatches(request.path(), "/ingest/connect/", configuration_.connectToken)) {
            handler = &configuration_.connectEventHandler;
        } else {
            return 404;
        }
        auto payloadJSON = request.payloadJSON();
        if (!payloadJSON) {
            return 400;
        }
        if (!*handler) {
            return 500;
        }
        try {
            const auto delivery = (*handler)(DinkIngestPayload{std::move(*payloadJSON), request.screenshotData()});
            return delivery == IngestDelivery::stored ? 204 : 500;
        } catch (const std::exception&) {
            return 500;
        }
    }

    void reply(const ConnectionPointer& connection, int status) {
        connection->replied = true;
        connection->timer.cancel();
        auto text = std::make_shared<std::string>(replyText(status));
        asio::async_write(connection->socket, asio::buffer(*text),
                          [this, connection, text](const asio::error_code&, std::size_t) { close(connection); });
    }

    void close(const ConnectionPointer& connection) {
        asio::error_code ignored;
        connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
        connection->socket.close(ignored);
        connection->timer.cancel();
        connections_.erase(connection);
        acceptNext();
    }

    Configuration configuration_;
    Limits limits_;
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
    std::thread thread_;
    StateHandler stateHandler_;
    std::set<ConnectionPointer> connections_;
    bool accepting_ = false;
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
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, reasonPhrase(status));
}

}  // namespace orvane
