#pragma once

#include <filesystem>
#include <string_view>

namespace orvane {

// Replaces `target` with `bytes` so that a reader sees either the old file or
// the whole new one: a fresh temporary file beside it (0600), flushed to disk,
// then renamed over it. Throws std::filesystem::filesystem_error; the
// temporary file never outlives a failure.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace orvane
