/*
 * Saves a journal reading position as JSON and restores it, with a SHA-256 digest of the bytes
 * before the offset to compare against the file's content.
 */
#include "ingest/JournalReadPosition.h"

#include "foundation/Digest.h"
#include "foundation/Json.h"

namespace orvane {

std::string JournalReadPosition::digestOf(std::string_view bytesBeforeOffset) {
    if (bytesBeforeOffset.size() > kDigestWindow) {
        // Keeps the tail, the bytes nearest the offset, so the digest's cost stays bounded however
        // long the input is.
        bytesBeforeOffset.remove_prefix(bytesBeforeOffset.size() - kDigestWindow);
    }
    return sha256Hex(bytesBeforeOffset);
}

std::string JournalReadPosition::toJSON() const {
    return Json{{"file", fileIdentity}, {"offset", offset}, {"digest", digest}}.dump();
}

std::optional<JournalReadPosition> JournalReadPosition::fromJSON(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which fails the object check
    // below.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto file = json.find("file");
    const auto offset = json.find("offset");
    const auto digest = json.find("digest");
    // A negative or fractional offset is refused here, so the conversion to uint64_t below cannot
    // wrap or truncate.
    if (file == json.end() || !file->is_string() || offset == json.end() || !offset->is_number_unsigned() ||
        digest == json.end() || !digest->is_string()) {
        return std::nullopt;
    }
    return JournalReadPosition{file->get<std::string>(), offset->get<std::uint64_t>(), digest->get<std::string>()};
}

}  // namespace orvane
