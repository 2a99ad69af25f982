// Feeds arbitrary bytes to the goal and routine template file reader. It may
// refuse a file only with its own two errors.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "features/goals/TemplateSharing.h"
#include "features/goals/TemplateSharingError.h"
#include "foundation/JsonDecodingError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto envelope = orvane::TemplateSharing::decode(bytes);
        (void)orvane::TemplateSharing::preview(envelope);
    } catch (const orvane::JsonDecodingError&) {
    } catch (const orvane::TemplateSharingError&) {
    }
    return 0;
}
