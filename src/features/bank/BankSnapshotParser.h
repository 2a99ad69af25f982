#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"
#include "records/captures/BankItemLine.h"

namespace orvane {

// Reads the companion's "BANK_SNAPSHOT" payload. Never throws, keeps no state.
class BankSnapshotParser {
public:
    struct Result {
        std::vector<BankItemLine> items;  // payload order, repeats kept
        std::optional<Instant> capturedAt;

        friend bool operator==(const Result&, const Result&) = default;
    };

    // Nothing unless the payload is a bank snapshot with an "items" array of
    // objects: a capture without its item list must not pass for an empty bank.
    static std::optional<Result> parseItems(std::string_view payloadJSON);

    BankSnapshotParser() = delete;

private:
    // An integer, a fractional number truncated, or signed decimal text;
    // anything outside 64 bits or of another kind is nothing.
    static std::optional<std::int64_t> intValue(const Json* value);
};

}  // namespace orvane
