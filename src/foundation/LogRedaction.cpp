#include "foundation/LogRedaction.h"

#include <array>

namespace orvane {

namespace {

constexpr std::array<std::string_view, 2> kTokenRoutes{"/ingest/dink/", "/ingest/connect/"};
constexpr std::string_view kRedacted = "<redacted>";

// A token ends where a URL or a sentence would go on; anything else counts
// as token, so an unusual token is cut too rather than half left.
bool endsToken(char c) {
    switch (c) {
        case '/':
        case '?':
        case '#':
        case '"':
        case '\'':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string redactIngestTokens(std::string_view message) {
    std::string result;
    result.reserve(message.size());
    std::size_t position = 0;
    while (position < message.size()) {
        std::size_t routeEnd = std::string_view::npos;
        std::size_t routeStart = std::string_view::npos;
        for (const auto route : kTokenRoutes) {
            const auto found = message.find(route, position);
            if (found < routeStart) {
                routeStart = found;
                routeEnd = found + route.size();
            }
        }
        if (routeStart == std::string_view::npos) {
            break;
        }
        result.append(message.substr(position, routeEnd - position));
        std::size_t tokenEnd = routeEnd;
        while (tokenEnd < message.size() && !endsToken(message[tokenEnd])) {
            ++tokenEnd;
        }
        if (tokenEnd > routeEnd) {
            result.append(kRedacted);
        }
        position = tokenEnd;
    }
    result.append(message.substr(position));
    return result;
}

}  // namespace orvane
