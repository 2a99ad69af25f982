/*
 * Lays out the listener's state as ordered title and value pairs, taking the default port and
 * accepted content types from the connection controller so that the list follows its constants.
 */
#include "features/settings/DinkTroubleshooting.h"

#include "ingest/DinkConnectionController.h"

namespace orvane {

std::uint16_t DinkTroubleshooting::defaultPort() { return DinkConnectionController::kDefaultPort; }

std::vector<std::pair<std::string, std::string>> DinkTroubleshooting::rows(
    bool isListening, std::uint16_t port, const std::optional<std::string>& lastError,
    const std::optional<std::string>& lastEventText) {
    std::string types;
    for (const auto type : DinkConnectionController::kAcceptedContentTypes) {
        // The separator goes before each type but the first, which is recognised by `types` still
        // being empty.
        types += (types.empty() ? "" : ", ") + std::string(type);
    }
    std::vector<std::pair<std::string, std::string>> result{
        {"Listening", isListening ? "Yes" : "No"},
        {"Port", std::to_string(port)},
        {"Last error", lastError.value_or("None")},
        {"Accepted content types", types},
    };
    if (lastEventText) {
        result.emplace_back("Last event", *lastEventText);
    }
    return result;
}

}  // namespace orvane
