// Feeds arbitrary text to everything that reads a plug-in event: the parser,
// the companion batch split and category filter, the derivation of facts and
// the inventory snapshot reader. None of them may fail on any input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "events/ConnectPayloadFilter.h"
#include "events/InventorySnapshotParser.h"
#include "events/PlayerEventDerivation.h"
#include "events/PlayerEventParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the category switches; the rest is the payload.
    const std::uint8_t switches = data[0];
    const std::string_view payload(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto parsed = orvane::PlayerEventParser::parse(payload);
    (void)orvane::PlayerEventDerivation::derive(parsed.type, payload);
    const orvane::PlayerEventDerivation::CATaskNameMap names{{"fight-caves-veteran", "ca-1"}};
    (void)orvane::PlayerEventDerivation::derive(std::string("COMBAT_ACHIEVEMENT"), payload, names);
    (void)orvane::InventorySnapshotParser::parseItems(payload);
    if (const auto rsn = parsed.rsn) {
        (void)orvane::PlayerEventParser::normalizedRSN(*rsn);
    }

    const orvane::ConnectCategoryPermissions permissions{.progression = (switches & 1) != 0,
                                                         .equipment = (switches & 2) != 0,
                                                         .bank = (switches & 4) != 0,
                                                         .inventory = (switches & 8) != 0,
                                                         .combatTelemetry = (switches & 16) != 0};
    const auto filtered = orvane::ConnectPayloadFilter::filter(payload, permissions);
    for (const auto& single :
         orvane::PlayerEventParser::splitConnectBatch(filtered ? *filtered : std::string(payload))) {
        const auto event = orvane::PlayerEventParser::parse(single);
        (void)orvane::PlayerEventDerivation::derive(event.type, single);
    }
    return 0;
}
