#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// A log message with the token of every ingest webhook path in it replaced,
// so a webhook URL that slips into a message never reaches the log.
std::string redactIngestTokens(std::string_view message);

// The form a player name is matched in: ASCII letters in lower case, and a
// space, non-breaking space, underscore or hyphen all one space, as the game
// treats them alike in names.
std::string playerNameMatchForm(std::string_view name);

// The message with every whole-word occurrence of one of `names` (each in
// its match form) replaced by "<player>", so no player name reaches the log.
std::string redactPlayerNames(std::string_view message, const std::vector<std::string>& names);

}  // namespace orvane
