// Feeds arbitrary bytes to the hiscores client as the body of a 200 reply.
// It may refuse a reply only with its own error.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <stop_token>

#include "features/hiscores/HiscoresClient.h"
#include "features/hiscores/HiscoresClientError.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"

namespace {

class ReplyTransport final : public orvane::HTTPTransport {
public:
    std::string body;
    orvane::HTTPTransportResponse send(const orvane::HTTPRequest&) override { return {body, 200, {}}; }
};

class NoSleep final : public orvane::HiscoresRetrySleeper {
public:
    void sleep(std::chrono::milliseconds, std::stop_token) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto transport = std::make_shared<ReplyTransport>();
    static const orvane::HiscoresClient client("fuzz", transport, std::make_shared<NoSleep>());
    transport->body.assign(reinterpret_cast<const char*>(data), size);
    try {
        (void)client.fetch("Zezima", orvane::AccountType::main);
    } catch (const orvane::HiscoresClientError&) {
    }
    return 0;
}
