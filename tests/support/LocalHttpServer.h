/*
 * Runs a small HTTP server on its own thread so that client code can be tested over a real socket.
 * The thread accepts a connection, reads up to the blank line that ends the headers, records the
 * parsed request, asks the test's responder for a reply, sends it and closes. Request bodies are
 * not kept. The responder runs on the server thread, so state it shares with the test needs its
 * own synchronisation.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvane::testing {

// A one-connection-at-a-time HTTP/1.1 server on 127.0.0.1 for transport
// tests. Every wait is bounded and the destructor stops it.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;                          // path and query as sent
        std::map<std::string, std::string> headers;  // names lower-cased
    };

    struct Reply {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // Sent instead of a formed reply when set, e.g. to speak something other than HTTP.
        std::string raw;
        // Holds the connection without answering, until the client gives up.
        bool silent = false;

        // Builds a formed reply; `format` adds the length and connection headers, so callers pass
        // only the extra ones.
        static Reply of(int status, std::string body = {},
                        std::vector<std::pair<std::string, std::string>> headers = {}) {
            Reply reply;
            reply.status = status;
            reply.body = std::move(body);
            reply.headers = std::move(headers);
            return reply;
        }
        static Reply rawBytes(std::string bytes) {
            Reply reply;
            reply.raw = std::move(bytes);
            return reply;
        }
        static Reply silence() {
            Reply reply;
            reply.silent = true;
            return reply;
        }
    };

    explicit LocalHttpServer(std::function<Reply(const Request&)> responder) : responder_(std::move(responder)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which `getsockname` reads back below, so
        // servers running side by side do not collide.
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("test server could not listen");
        }
        port_ = ntohs(address.sin_port);
        // Started last, once the socket listens and all members exist, since `serve` uses them at
        // once.
        thread_ = std::thread([this] { serve(); });
    }

    ~LocalHttpServer() {
        // Must come before the join: the loops in `serve` and `readable` end only when they see
        // this flag, normally within one 20 ms poll.
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string baseURL() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    static constexpr int pollMilliseconds = 20;
    static constexpr int patienceMilliseconds = 5000;

    // Waits until the socket is readable; false on stop or when patience runs out.
    bool readable(int socket) const {
        // Waits in short slices so that a stop is noticed early: 5000 / 20 gives at most 250
        // polls, about five seconds. Each call starts a fresh count.
        for (int waited = 0; waited < patienceMilliseconds && !stopping_; waited += pollMilliseconds) {
            pollfd entry{socket, POLLIN, 0};
            if (::poll(&entry, 1, pollMilliseconds) > 0) {
                // A hang-up or socket error also counts as readable; the `recv` that follows then
                // reports it.
                return true;
            }
        }
        return false;
    }

    void serve() {
        while (!stopping_) {
            pollfd entry{listener_, POLLIN, 0};
            if (::poll(&entry, 1, pollMilliseconds) <= 0) {
                continue;
            }
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection >= 0) {
                answer(connection);
                ::close(connection);
            }
        }
    }

    void answer(int connection) {
        std::string received;
        // One `recv` may bring only part of the headers, so pieces are gathered until the blank
        // line shows up or 64 KiB have come in.
        while (received.find("\r\n\r\n") == std::string::npos && received.size() < 65536) {
            char buffer[4096];
            if (!readable(connection)) {
                return;
            }
            const ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0) {
                return;
            }
            received.append(buffer, static_cast<std::size_t>(count));
        }
        const Request request = parse(received);
        {
            std::lock_guard lock(mutex_);
            // Recorded before the reply goes out, so a client that has its answer finds its
            // request in `requests()`. The lock is released before the responder runs, which may
            // therefore call `requests()` itself.
            requests_.push_back(request);
        }
        const Reply reply = responder_(request);
        if (reply.silent) {
            char buffer[256];
            // Discards whatever the client still sends; ends when it closes, when five seconds
            // pass without data, or on stop.
            while (readable(connection) && ::recv(connection, buffer, sizeof(buffer), 0) > 0) {
            }
            return;
        }
        // An empty `raw` means a formed reply, so `rawBytes("")` sends an ordinary 200.
        const std::string bytes = reply.raw.empty() ? format(reply) : reply.raw;
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // `MSG_NOSIGNAL` turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the test process.
            const ssize_t count = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) {
                return;
            }
            sent += static_cast<std::size_t>(count);
        }
    }

    static Request parse(const std::string& text) {
        Request request;
        std::size_t lineStart = 0;
        bool first = true;
        // At the blank line `end` equals `lineStart`, which stops the loop before any body bytes.
        for (std::size_t end = text.find("\r\n"); end != std::string::npos && end > lineStart;
             lineStart = end + 2, end = text.find("\r\n", lineStart)) {
            const std::string line = text.substr(lineStart, end - lineStart);
            if (first) {
                const auto space = line.find(' ');
                request.method = line.substr(0, space);
                // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so 10 - 3 - 1 = 6
                // characters from index 4 give "/a?b=1".
                request.target = line.substr(space + 1, line.rfind(' ') - space - 1);
                first = false;
            } else if (const auto colon = line.find(':'); colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                for (char& c : name) {
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                }
                // A repeated header keeps only its last value.
                request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
            }
        }
        return request;
    }

    static std::string format(const Reply& reply) {
        std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\n";
        text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply.headers) {
            text += name + ": " + value + "\r\n";
        }
        return text + "\r\n" + reply.body;
    }

    std::function<Reply(const Request&)> responder_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
};

}  // namespace orvane::testing
