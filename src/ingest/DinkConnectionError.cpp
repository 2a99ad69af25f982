/*
 * Pairs each failure kind with the fixed sentence that what() returns, keeping the kind itself for
 * comparisons.
 */
#include "ingest/DinkConnectionError.h"

namespace orvane {

namespace {

const char* describe(DinkConnectionError::Kind kind) {
    switch (kind) {
        case DinkConnectionError::Kind::tokenGenerationFailed:
            return "Orvane could not generate a secure Dink token.";
        case DinkConnectionError::Kind::tokenStorageFailed:
            return "Orvane could not access the Dink token in the keyring.";
        case DinkConnectionError::Kind::invalidPort:
            return "The configured Dink listener port is invalid.";
    }
    // Reached only when no case matches, so a kind added without its own case would give an empty
    // what().
    return "";
}

}  // namespace

DinkConnectionError::DinkConnectionError(Kind kind) : std::runtime_error(describe(kind)), kind_(kind) {}

}  // namespace orvane
