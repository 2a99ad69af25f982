#pragma once

#include <string>
#include <string_view>

namespace orvane {

// A log message with the token of every ingest webhook path in it replaced,
// so a webhook URL that slips into a message never reaches the log.
std::string redactIngestTokens(std::string_view message);

}  // namespace orvane
