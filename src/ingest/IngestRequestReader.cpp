#include "ingest/IngestRequestReader.h"

#include <algorithm>
#include <cstdint>

namespace orvane {

namespace {

constexpr std::string_view kHeaderBlockEnd = "\r\n\r\n";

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

}  // namespace

IngestRequestReader::IngestRequestReader(std::size_t maxRequestBytes) : maxRequestBytes_(maxRequestBytes) {}

IngestRequestReader::Progress IngestRequestReader::append(std::string_view chunk) {
    buffer_.append(chunk);
    // The cap comes before parsing: a request that completes in the chunk
    // crossing it is still refused.
    if (buffer_.size() > maxRequestBytes_) {
        return Progress::tooLarge;
    }
    if (!headerBlockSeen_) {
        // Step back so an end marker split across chunks is still found.
        const auto from = scannedUpTo_ >= kHeaderBlockEnd.size() - 1 ? scannedUpTo_ - (kHeaderBlockEnd.size() - 1) : 0;
        if (buffer_.find(kHeaderBlockEnd, from) == std::string::npos) {
            scannedUpTo_ = buffer_.size();
            return Progress::needMore;
        }
        headerBlockSeen_ = true;
        // A request line that cannot be read stays unreadable however much follows.
        head_ = HTTPIngestRequest::parse(buffer_);
        framingRefusal_ = checkFraming();
        // Room for the declared body at once (within the cap) spares the
        // copies of a growing buffer.
        if (head_ && head_->contentLength() > 0) {
            const auto declared = head_->headerBlockSize() + static_cast<std::uint64_t>(head_->contentLength());
            buffer_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(declared, maxRequestBytes_)));
        }
    }
    if (framingRefusal_) {
        return *framingRefusal_;
    }
    if (!head_) {
        return Progress::needMore;
    }
    const auto length = head_->contentLength();
    const auto bodyBytes = buffer_.size() - head_->headerBlockSize();
    if (length < 0 || static_cast<std::uint64_t>(bodyBytes) >= static_cast<std::uint64_t>(length)) {
        return Progress::complete;
    }
    return Progress::needMore;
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

std::optional<HTTPIngestRequest> IngestRequestReader::takeRequest() {
    auto request = HTTPIngestRequest::parse(std::move(buffer_));
    buffer_.clear();
    if (!request || !request->isComplete()) {
        return std::nullopt;
    }
    return request;
}

}  // namespace orvane
