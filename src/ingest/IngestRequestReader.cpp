#include "ingest/IngestRequestReader.h"

#include <algorithm>
#include <cstdint>

namespace orvane {

namespace {

constexpr std::string_view kHeaderBlockEnd = "\r\n\r\n";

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
        // Room for the declared body at once (within the cap) spares the
        // copies of a growing buffer.
        if (head_ && head_->contentLength() > 0) {
            const auto declared = head_->headerBlockSize() + static_cast<std::uint64_t>(head_->contentLength());
            buffer_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(declared, maxRequestBytes_)));
        }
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

std::optional<HTTPIngestRequest> IngestRequestReader::takeRequest() {
    auto request = HTTPIngestRequest::parse(std::move(buffer_));
    buffer_.clear();
    if (!request || !request->isComplete()) {
        return std::nullopt;
    }
    return request;
}

}  // namespace orvane
