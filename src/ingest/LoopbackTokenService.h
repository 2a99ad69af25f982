#pragma once

#include <string>

namespace orvane {

// The two ingest routes that each have a path token.
enum class LoopbackTokenService {
    dink,
    connect,
};

// The keyring service name of a route's token: the application id followed by
// ".dink" or ".connect".
std::string loopbackTokenServiceName(LoopbackTokenService service);

// The account every token item is stored under.
inline constexpr const char* kLoopbackTokenAccount = "localhost-ingest-token";

}  // namespace orvane
