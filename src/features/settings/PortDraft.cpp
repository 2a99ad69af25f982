/*
 * Parses and range-checks a typed port, and falls back to the stored port's text on any failure.
 */
#include "features/settings/PortDraft.h"

#include "foundation/StrictInteger.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

PortDraft parsePortDraft(std::string_view draft, std::uint16_t storedPort) {
    const auto value = StrictInteger::parse(whitespace::trim(draft));
    if (!value || *value < 1 || *value > 65535) {
        return {std::to_string(storedPort), std::nullopt};
    }
    // The range check above keeps this cast from wrapping: 65536 would become 0.
    return {std::to_string(*value), static_cast<std::uint16_t>(*value)};
}

}  // namespace orvane
