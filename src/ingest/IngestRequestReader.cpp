#include "ingest/IngestRequestReader.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/Utf8Validation.h"

namespace orvane {

namespace {

constexpr std::string_view kRequestLineEnd = "\r\n";

// Content-Length as HTTP writes it: one or more decimal digits, nothing else.
// A number too large for 64 bits is readable, just too large.
std::optional<std::uint64_t> strictLength(std::string_view text, bool& overflow) {
    overflow = false;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char digit : text) {
        const auto digitValue = static_cast<std::uint64_t>(digit - '0');
        if (value > (UINT64_MAX - digitValue) / 10) {
            overflow = true;
            return UINT64_MAX;
        }
        value = value * 10 + digitValue;
    }
    return value;
}

// The characters HTTP allows in a method name.
bool isMethodCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Whether the start of a request line, before its end has arrived, can
// still become one: spaces, then method characters up to the first space.
bool canStartRequestLine(std::string_view partial) {
    const auto first = partial.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return true;
    }
    const auto method = partial.substr(first, partial.find(' ', first) - first);
    return std::all_of(method.begin(), method.end(), isMethodCharacter);
}

}  // namespace

IngestRequestReader::IngestRequestReader(std::size_t maxRequestBytes)
    : IngestRequestReader(maxRequestBytes, HeaderLimits{}) {}

IngestRequestReader::IngestRequestReader(std::size_t maxRequestBytes, HeaderLimits headerLimits)
    : maxRequestBytes_(maxRequestBytes), headerLimits_(headerLimits) {}

bool IngestRequestReader::isReadableRequestLine(std::string_view line) {
    if (!isValidUtf8(line)) {
        return false;
    }
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < line.size()) {
        const auto end = std::min(line.find(' ', start), line.size());
        if (end > start) {
            words.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    if (words.size() < 2 || !std::all_of(words[0].begin(), words[0].end(), isMethodCharacter)) {
        return false;
    }
    return words.size() < 3 || words[2].starts_with("HTTP/");
}

IngestRequestReader::Progress IngestRequestReader::append(std::string_view chunk) {
    if (framingRefusal_) {
        return *framingRefusal_;
    }
    buffer_.append(chunk);
    // The cap comes before parsing: a request that completes in the chunk
    // crossing it is still refused.
    if (buffer_.size() > maxRequestBytes_) {
        return Progress::tooLarge;
    }
    if (!headerBlockSeen_) {
        if (const auto refusal = scanHeaderLines()) {
            framingRefusal_ = refusal;
            discard();
            return *refusal;
        }
        if (!headerBlockSeen_) {
            return Progress::needMore;
        }
        head_ = HTTPIngestRequest::parse(buffer_);
        framingRefusal_ = head_ ? checkFraming() : Progress::unreadableRequest;
        // Room for the declared body at once (within the cap) spares the
        // copies of a growing buffer.
        if (head_ && !framingRefusal_ && head_->contentLength() > 0) {
            const auto declared = head_->headerBlockSize() + static_cast<std::uint64_t>(head_->contentLength());
            buffer_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(declared, maxRequestBytes_)));
        }
    }
    if (framingRefusal_) {
        return *framingRefusal_;
    }
    const auto length = head_->contentLength();
    const auto bodyBytes = buffer_.size() - head_->headerBlockSize();
    if (length < 0 || static_cast<std::uint64_t>(bodyBytes) >= static_cast<std::uint64_t>(length)) {
        return Progress::complete;
    }
    return Progress::needMore;
}

// Walks the lines that ended since the last chunk: the request line must be
// one, no line and not the whole block may pass its limit, and the empty
// line ends the block. A line still arriving is held to the same limits.
std::optional<IngestRequestReader::Progress> IngestRequestReader::scanHeaderLines() {
    while (true) {
        // Step back one byte so a CR LF split across chunks is still found.
        const auto from = std::max(lineStart_, scannedUpTo_ > 0 ? scannedUpTo_ - 1 : 0);
        const auto lineEnd = buffer_.find(kRequestLineEnd, from);
        const bool isRequestLine = lineStart_ == 0;
        if (lineEnd == std::string::npos) {
            scannedUpTo_ = buffer_.size();
            const auto partial = std::string_view(buffer_).substr(lineStart_);
            if (isRequestLine && !canStartRequestLine(partial)) {
                return Progress::unreadableRequest;
            }
            if (partial.size() > headerLimits_.maxLineBytes) {
                return isRequestLine ? Progress::unreadableRequest : Progress::headersTooLarge;
            }
            if (buffer_.size() > headerLimits_.maxBlockBytes) {
                return Progress::headersTooLarge;
            }
            return std::nullopt;
        }
        const auto line = std::string_view(buffer_).substr(lineStart_, lineEnd - lineStart_);
        lineStart_ = lineEnd + kRequestLineEnd.size();
        scannedUpTo_ = lineStart_;
        if (line.size() > headerLimits_.maxLineBytes) {
            return isRequestLine ? Progress::unreadableRequest : Progress::headersTooLarge;
        }
        if (lineStart_ > headerLimits_.maxBlockBytes) {
            return Progress::headersTooLarge;
        }
        if (isRequestLine) {
            if (!isReadableRequestLine(line)) {
                return Progress::unreadableRequest;
            }
        } else if (line.empty()) {
            headerBlockSeen_ = true;
            return std::nullopt;
        }
    }
}

// The body's length must be known, readable and within the cap before any of
// it is read; otherwise a truncated body would be taken for the whole.
std::optional<IngestRequestReader::Progress> IngestRequestReader::checkFraming() {
    if (!head_) {
        return std::nullopt;
    }
    const auto& headers = head_->headers();
    if (headers.contains("transfer-encoding")) {
        return Progress::unsupportedEncoding;
    }
    const auto lengthHeader = headers.find("content-length");
    if (lengthHeader == headers.end()) {
        if (head_->method() == "POST") {
            return Progress::lengthRequired;
        }
        declaredBytes_ = head_->headerBlockSize();
        return std::nullopt;
    }
    bool overflow = false;
    const auto length = strictLength(lengthHeader->second, overflow);
    if (!length) {
        return Progress::unreadableLength;
    }
    if (overflow || *length > maxRequestBytes_ - std::min<std::size_t>(maxRequestBytes_, head_->headerBlockSize())) {
        return Progress::tooLarge;
    }
    declaredBytes_ = head_->headerBlockSize() + *length;
    return std::nullopt;
}

std::uint64_t IngestRequestReader::bytesBeyondDeclared() const {
    if (!declaredBytes_ || buffer_.size() <= *declaredBytes_) {
        return 0;
    }
    return buffer_.size() - *declaredBytes_;
}

void IngestRequestReader::discard() { std::string().swap(buffer_); }

std::optional<HTTPIngestRequest> IngestRequestReader::takeRequest() {
    auto request = HTTPIngestRequest::parse(std::move(buffer_));
    buffer_.clear();
    if (!request || !request->isComplete()) {
        return std::nullopt;
    }
    return request;
}

}  // namespace orvane
