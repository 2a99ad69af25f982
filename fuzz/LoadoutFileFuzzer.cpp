// Feeds arbitrary bytes to the DPS loadout file reader. It answers a loadout
// or a refusal in the player's words, and never throws.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "features/dps/LoadoutImportFile.h"
#include "features/dps/LoadoutSharing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto outcome = orvane::LoadoutImportFile::decode(bytes);
    if (const auto* envelope = std::get_if<orvane::OrvaneRSLoadoutEnvelope>(&outcome)) {
        (void)orvane::LoadoutSharing::preview(*envelope);
    }
    return 0;
}
