#include "foundation/AppLog.h"

#include <fmt/core.h>

#include <cstdio>

#include "foundation/AppIdentity.h"

namespace orvane {

namespace {

void writeLine(std::string_view level, std::string_view category, std::string_view message) {
    // One fmt::print call per line, so lines from several threads never interleave.
    fmt::print(stderr, "{} [{}] {}: {}\n", kAppId, category, level, message);
}

}  // namespace

void AppLog::info(std::string_view category, std::string_view message) { writeLine("info", category, message); }

void AppLog::warning(std::string_view category, std::string_view message) {
    writeLine("warning", category, message);
}

void AppLog::error(std::string_view category, std::string_view message) { writeLine("error", category, message); }

}  // namespace orvane
