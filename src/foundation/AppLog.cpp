#include "foundation/AppLog.h"

#include <fmt/core.h>

#include <cstdio>

#include "foundation/AppIdentity.h"

namespace orvane {

void AppLog::info(std::string_view category, std::string_view message) {
    // One fmt::print call per line, so lines from several threads never interleave.
    fmt::print(stderr, "{} [{}] info: {}\n", kAppId, category, message);
}

}  // namespace orvane
