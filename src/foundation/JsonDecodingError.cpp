/*
 * Builds the message from key and problem and keeps both for callers.
 */
#include "foundation/JsonDecodingError.h"

namespace orvane {

// The base is initialised first, so the message is composed before both strings are moved.
JsonDecodingError::JsonDecodingError(std::string key, std::string problem)
    : std::runtime_error(key.empty() ? problem : "\"" + key + "\": " + problem),
      key_(std::move(key)),
      problem_(std::move(problem)) {}

}  // namespace orvane
