#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "events/ParsedPlayerEvent.h"

namespace orvane {

// Reads the header facts of any plug-in payload (Dink, Orvane Connect, or
// any other JSON object) and splits companion batches. Never fails.
class PlayerEventParser {
public:
    static ParsedPlayerEvent parse(std::string_view payloadJSON);

    // One payload text per event of an Orvane Connect batch. In a batch of
    // several events, an event without its own id gets the batch's id plus
    // "#" and its position, so de-duplication keeps every event apart.
    static std::vector<std::string> splitConnectBatch(std::string_view payloadJSON);

    // The key under which player names are matched: lower case, without
    // white space, "_" or "-".
    static std::string normalizedRSN(std::string_view rsn);
};

}  // namespace orvane
