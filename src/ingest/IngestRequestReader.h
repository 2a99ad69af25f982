#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ingest/HTTPIngestRequest.h"

namespace orvane {

// Gathers the bytes of one ingest connection until a complete request has
// arrived. Each chunk is looked at once: the header block is parsed when its
// end arrives and the body is only counted after that, so a large request
// costs no repeated scans.
class IngestRequestReader {
public:
    enum class Progress {
        needMore,
        complete,
        tooLarge,             // over the cap, received or declared
        unreadableLength,     // a Content-Length that is not a decimal number
        lengthRequired,       // a POST without Content-Length
        unsupportedEncoding,  // any Transfer-Encoding: the plug-ins never send one
    };

    explicit IngestRequestReader(std::size_t maxRequestBytes);

    Progress append(std::string_view chunk);
    // The request, once append() has answered `complete`; hands the bytes over.
    std::optional<HTTPIngestRequest> takeRequest();
    // Whether the request line and header block have arrived.
    bool hasHeaderBlock() const { return headerBlockSeen_; }
    // Bytes the request says it is made of, once its header block is read.
    std::optional<std::uint64_t> declaredRequestBytes() const { return declaredBytes_; }

private:
    std::size_t maxRequestBytes_;
    std::string buffer_;
    std::size_t scannedUpTo_ = 0;
    bool headerBlockSeen_ = false;
    std::optional<HTTPIngestRequest> head_;  // the request as of its header block
    std::optional<std::uint64_t> declaredBytes_;
    std::optional<Progress> framingRefusal_;

    std::optional<Progress> checkFraming();
};

}  // namespace orvane
