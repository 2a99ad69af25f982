/*
 * Turns the raw bytes of an HTTP request into a method, a path and headers, then extracts the
 * event JSON and the screenshot from the body. Parsing yields nothing until the blank line after
 * the headers is present; whether the body has arrived is a separate question, answered against
 * the declared length. Multipart bodies are scanned anew on each call, as views into the request's
 * own buffer, and the public results are copies. Text handed out as JSON must be valid UTF-8,
 * while screenshot bytes are passed on unchecked.
 */
#include "ingest/HTTPIngestRequest.h"

#include <algorithm>
#include <charconv>

#include "foundation/Utf8Validation.h"

namespace orvane {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPayloadField = "payload_json";

// Changes A to Z alone, whatever the locale, and keeps the length, so an offset found in the
// lowered text also fits the original.
std::string asciiLower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lowered;
}

std::string asciiUpper(std::string_view text) {
    std::string raised(text);
    std::transform(raised.begin(), raised.end(), raised.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return raised;
}

std::string_view trimSpacesAndTabs(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Pieces between separators, empty pieces dropped.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A missing separator gives npos, which min turns into the end of the text; start then
        // moves past the size and ends the loop. "GET  /x" with two spaces still yields two
        // pieces.
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string_view unquoted(std::string_view value) {
    // The size check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A signed base-10 integer with an optional leading sign; 0 for anything else.
std::int64_t contentLengthValue(std::string_view text) {
    // from_chars takes a minus but no plus, so the plus is stripped here. "+5" gives 5, while
    // "+-5" is refused before from_chars could read it as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') {
            return 0;
        }
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, but "12abc" and a number too large for 64
    // bits give 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

std::optional<std::string> boundaryOf(std::string_view contentType) {
    for (auto piece : split(contentType, ';')) {
        piece = trimSpacesAndTabs(piece);
        // Only the parameter name is compared without case; the boundary itself keeps its case,
        // since the body is searched for it byte by byte.
        if (asciiLower(piece.substr(0, 9)) == "boundary=") {
            return std::string(unquoted(piece.substr(9)));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<HTTPIngestRequest> HTTPIngestRequest::parse(std::string bytes) {
    const std::string_view data(bytes);
    const auto requestLineEnd = data.find(kLineEnd);
    if (requestLineEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const auto requestLine = data.substr(0, requestLineEnd);
    if (!isValidUtf8(requestLine)) {
        return std::nullopt;
    }
    const auto words = split(requestLine, ' ');
    // A method and a path are enough; the protocol version is neither required nor looked at.
    if (words.size() < 2) {
        return std::nullopt;
    }

    HTTPIngestRequest request;
    request.method_ = asciiUpper(words[0]);
    request.path_ = std::string(words[1]);

    // For "GET / HTTP/1.1" followed by two line ends, the request line is 14 bytes, position
    // starts at 16, the blank line is found there and the header block size becomes 18.
    std::size_t position = requestLineEnd + kLineEnd.size();
    while (true) {
        // The bytes stop right after a finished line, so the header block is still open.
        if (position >= data.size()) {
            return std::nullopt;
        }
        const auto lineEnd = data.find(kLineEnd, position);
        if (lineEnd == std::string_view::npos) {
            return std::nullopt;
        }
        if (lineEnd == position) {
            request.headerBlockSize_ = lineEnd + kLineEnd.size();
            break;
        }
        const auto line = data.substr(position, lineEnd - position);
        position = lineEnd + kLineEnd.size();
        const auto colon = line.find(':');
        // A malformed line is skipped without failing the request.
        if (!isValidUtf8(line) || colon == std::string_view::npos) {
            continue;
        }
        // Names are stored in lower case, which the lookups below rely on. A repeated header
        // overwrites the earlier value.
        request.headers_[asciiLower(trimSpacesAndTabs(line.substr(0, colon)))] =
            std::string(trimSpacesAndTabs(line.substr(colon + 1)));
    }

    if (const auto length = request.headers_.find("content-length"); length != request.headers_.end()) {
        request.contentLength_ = contentLengthValue(length->second);
    }
    // Must come after the last use of data, words and line, which are views into bytes.
    request.data_ = std::move(bytes);
    return request;
}

// A negative declared length counts as complete at once. It is tested first because the cast to
// unsigned would turn it into a huge number.
bool HTTPIngestRequest::isComplete() const {
    return contentLength_ < 0 ||
           static_cast<std::uint64_t>(body().size()) >= static_cast<std::uint64_t>(contentLength_);
}

// With a declared length of 10 and 13 body bytes the result is 3; a body that is short or exact
// gives 0.
std::size_t HTTPIngestRequest::bytesBeyondDeclaredBody() const {
    if (contentLength_ < 0 || body().size() <= static_cast<std::uint64_t>(contentLength_)) {
        return 0;
    }
    return body().size() - static_cast<std::size_t>(contentLength_);
}

bool HTTPIngestRequest::asksToClose() const {
    const auto connection = headers_.find("connection");
    if (connection == headers_.end()) {
        return false;
    }
    // The header may list several options, so "keep-alive, Close" also matches.
    for (const auto option : split(connection->second, ',')) {
        if (asciiLower(trimSpacesAndTabs(option)) == "close") {
            return true;
        }
    }
    return false;
}

// Cuts from the end of the buffer, leaving the headers and the declared body in place. Views taken
// from the removed tail are no longer valid.
void HTTPIngestRequest::dropBytesBeyondDeclaredBody() { data_.resize(data_.size() - bytesBeyondDeclaredBody()); }

// Returns the whole header value in lower case, parameters included, so callers search within it
// instead of comparing it whole.
std::string HTTPIngestRequest::mediaType() const {
    const auto type = headers_.find("content-type");
    return type == headers_.end() ? std::string() : asciiLower(type->second);
}

std::optional<std::string> HTTPIngestRequest::payloadJSON() const {
    const auto type = mediaType();
    if (type.find("application/json") != std::string::npos) {
        if (!isValidUtf8(body())) {
            return std::nullopt;
        }
        return std::string(body());
    }
    if (type.find("multipart/form-data") != std::string::npos) {
        for (const auto& part : multipartPartViews()) {
            if (part.name == kPayloadField) {
                // The first payload field decides: if its text is not valid UTF-8 the result is
                // empty, and later parts are not tried.
                if (!isValidUtf8(part.body)) {
                    return std::nullopt;
                }
                return std::string(part.body);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> HTTPIngestRequest::screenshotData() const {
    for (const auto& part : multipartPartViews()) {
        // Skipped even when it carries a filename, so the event JSON is not mistaken for the
        // image.
        if (part.name == kPayloadField) {
            continue;
        }
        const bool isImage = part.contentType && asciiLower(*part.contentType).find("image/") != std::string::npos;
        // Either sign is enough, and the first matching part wins. The bytes are not checked to be
        // an image here.
        if (part.filename || isImage) {
            return std::string(part.body);
        }
    }
    return std::nullopt;
}

// Copies each body, so the parts stay usable after the request's buffer changes or goes away.
std::vector<HTTPMultipartPart> HTTPIngestRequest::owned(std::vector<PartView> views) {
    std::vector<HTTPMultipartPart> parts;
    for (auto& view : views) {
        parts.push_back(
            {std::move(view.name), std::move(view.filename), std::move(view.contentType), std::string(view.body)});
    }
    return parts;
}

std::vector<HTTPMultipartPart> HTTPIngestRequest::multipartParts() const { return owned(multipartPartViews()); }

std::vector<HTTPIngestRequest::PartView> HTTPIngestRequest::multipartPartViews() const {
    const auto type = headers_.find("content-type");
    if (type == headers_.end() || mediaType().find("multipart/form-data") == std::string::npos) {
        return {};
    }
    // Taken from the header as received, not from mediaType(), whose lower case would spoil a
    // boundary with capitals.
    const auto boundary = boundaryOf(type->second);
    if (!boundary) {
        return {};
    }
    return parseMultipartViews(body(), *boundary);
}

std::optional<std::string> HTTPIngestRequest::headerParameter(std::string_view value, std::string_view key) {
    const std::string prefix = asciiLower(key) + "=";
    for (auto piece : split(value, ';')) {
        piece = trimSpacesAndTabs(piece);
        // The match starts at the beginning of a piece, so asking for "name" does not pick up
        // "filename=".
        if (startsWith(asciiLower(piece), prefix)) {
            return std::string(unquoted(piece.substr(prefix.size())));
        }
    }
    return std::nullopt;
}

std::vector<HTTPMultipartPart> HTTPIngestRequest::parseMultipart(std::string_view body, std::string_view boundary) {
    return owned(parseMultipartViews(body, boundary));
}

std::vector<HTTPIngestRequest::PartView> HTTPIngestRequest::parseMultipartViews(std::string_view body,
                                                                                std::string_view boundary) {
    const std::string delimiter = "--" + std::string(boundary);
    // The line break before a delimiter belongs to the delimiter, so it is not part of the
    // preceding body.
    const std::string partEnd = "\r\n" + delimiter;
    std::vector<PartView> parts;
    std::size_t position = 0;
    // With boundary B and one field a holding "hi", sent with just a Content-Disposition line of
    // 40 bytes, the headers end at 45 and the body runs from 49 to 51. The next pass starts at 51,
    // skips the line break, finds the delimiter at 53 and stops at the "--" after it.
    while (position < body.size()) {
        const auto found = body.find(delimiter, position);
        if (found == std::string_view::npos) {
            break;
        }
        const auto gap = body.substr(position, found - position);
        // Only line breaks may stand before a delimiter; other bytes end the scan, and the parts
        // found so far are kept.
        if (gap.find_first_not_of("\r\n") != std::string_view::npos) {
            break;
        }
        const auto afterDelimiter = found + delimiter.size();
        if (body.substr(afterDelimiter, 2) == "--") {
            break;
        }
        const auto headerEnd = body.find("\r\n\r\n", afterDelimiter);
        if (headerEnd == std::string_view::npos) {
            break;
        }
        auto headerBlock = body.substr(afterDelimiter, headerEnd - afterDelimiter);
        if (!isValidUtf8(headerBlock)) {
            // Without headers the part has no name and is left out, but its body is still stepped
            // over, so later parts are read.
            headerBlock = {};
        }

        std::string disposition;
        std::optional<std::string> contentType;
        bool dispositionSeen = false;
        std::size_t lineStart = 0;
        // The block starts with the line break after the delimiter, so the first line is normally
        // empty and matches nothing. The first header of each kind wins, unlike in the request's
        // own headers.
        while (lineStart <= headerBlock.size()) {
            const auto lineEnd = std::min(headerBlock.find(kLineEnd, lineStart), headerBlock.size());
            const auto line = headerBlock.substr(lineStart, lineEnd - lineStart);
            const auto lowered = asciiLower(line);
            if (!dispositionSeen && startsWith(lowered, "content-disposition:")) {
                disposition = std::string(line);
                dispositionSeen = true;
            } else if (!contentType && startsWith(lowered, "content-type:")) {
                contentType = std::string(trimSpacesAndTabs(line.substr(line.find(':') + 1)));
            }
            lineStart = lineEnd + kLineEnd.size();
        }

        const auto bodyStart = headerEnd + 4;
        const auto bodyEnd = body.find(partEnd, bodyStart);
        // A part without a closing delimiter is cut short and is not returned.
        if (bodyEnd == std::string_view::npos) {
            break;
        }
        auto name = headerParameter(disposition, "name");
        if (name && !name->empty()) {
            parts.push_back(PartView{std::move(*name), headerParameter(disposition, "filename"), contentType,
                                     body.substr(bodyStart, bodyEnd - bodyStart)});
        }
        // Stops at the line break before the delimiter, not after it, so the next pass finds that
        // same delimiter as the start of a part or as the end mark.
        position = bodyEnd;
    }
    return parts;
}

}  // namespace orvane
