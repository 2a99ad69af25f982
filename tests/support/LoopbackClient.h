#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::testing {

// A blocking TCP client for 127.0.0.1 whose reads give up after ten seconds,
// so a server that never answers fails the test instead of hanging it.
class LoopbackClient {
public:
    explicit LoopbackClient(std::uint16_t port) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval timeout{10, 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~LoopbackClient() { ::close(socket_); }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool connected() const { return connected_; }

    void send(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    void finishSending() { ::shutdown(socket_, SHUT_WR); }

    // Everything the server sends until it closes the connection.
    std::string receiveAll() {
        std::string received;
        char chunk[4096];
        while (true) {
            const auto count = ::recv(socket_, chunk, sizeof chunk, 0);
            if (count <= 0) {
                return received;
            }
            received.append(chunk, static_cast<std::size_t>(count));
        }
    }

    // Whether the server closed the connection (rather than the read timing
    // out), with whatever it sent before.
    bool closedByServer(std::string* received = nullptr) {
        char chunk[4096];
        while (true) {
            const auto count = ::recv(socket_, chunk, sizeof chunk, 0);
            if (count < 0) {
                return errno == ECONNRESET;
            }
            if (count == 0) {
                return true;
            }
            if (received) {
                received->append(chunk, static_cast<std::size_t>(count));
            }
        }
    }

    // A loopback port that was free a moment ago, for a listener the test starts.
    static std::uint16_t freePort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

    // Sends a whole request and returns the reply.
    static std::string exchange(std::uint16_t port, std::string_view request) {
        LoopbackClient client(port);
        client.send(request);
        return client.receiveAll();
    }

private:
    int socket_ = -1;
    bool connected_ = false;
};

}  // namespace orvane::testing
