// Feeds arbitrary bytes to the worn-gear and attempt parsers, which read
// companion payloads after they are stored. Both answer nothing for what they
// cannot read and never throw.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "events/AttemptEventParser.h"
#include "features/dps/GearSnapshotParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)orvane::GearSnapshotParser::parse(bytes);
    (void)orvane::AttemptEventParser::parse(bytes, orvane::Instant(std::chrono::milliseconds(1'767'225'600'000)));
    return 0;
}
