// Feeds arbitrary bytes to the player record export decoder. It may refuse a
// document only with its own two errors.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/Json.h"
#include "foundation/JsonDecodingError.h"
#include "storage/player/PlayerDataExportCoding.h"
#include "storage/player/PlayerDataImportError.h"
#include "storage/player/PlayerDataImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto envelope = orvane::PlayerDataImporter::decode(bytes);
        // What was read can be written again.
        (void)orvane::PlayerDataExportCoding::toJson(envelope);
    } catch (const orvane::JsonDecodingError&) {
    } catch (const orvane::PlayerDataImportError&) {
    }
    return 0;
}
