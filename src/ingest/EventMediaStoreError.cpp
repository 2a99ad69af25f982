/*
 * Gives each kind of refusal a fixed sentence, which the base class copies and returns from
 * what(), while the kind stays available for code to branch on.
 */
#include "ingest/EventMediaStoreError.h"

namespace orvane {

namespace {

const char* describe(EventMediaStoreError::Kind kind) {
    switch (kind) {
        case EventMediaStoreError::Kind::dataDirectoryUnavailable:
            return "The application data directory is unavailable.";
        case EventMediaStoreError::Kind::emptyPayload:
            return "The screenshot payload was empty.";
        case EventMediaStoreError::Kind::invalidEventID:
            return "The screenshot's event id is not valid.";
        case EventMediaStoreError::Kind::notPNG:
            return "The screenshot is not a PNG image.";
    }
    // Reached for a value outside the enumerators; without a default case, compilers can warn
    // about a kind lacking text.
    return "";
}

}  // namespace

EventMediaStoreError::EventMediaStoreError(Kind kind) : std::runtime_error(describe(kind)), kind_(kind) {}

}  // namespace orvane
