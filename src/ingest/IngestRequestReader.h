#pragma once

#include <cstddef>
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
        tooLarge,
    };

    explicit IngestRequestReader(std::size_t maxRequestBytes);

    Progress append(std::string_view chunk);
    // The request, once append() has answered `complete`; hands the bytes over.
    std::optional<HTTPIngestRequest> takeRequest();

private:
    std::size_t maxRequestBytes_;
    std::string buffer_;
    std::size_t scannedUpTo_ = 0;
    bool headerBlockSeen_ = false;
    std::optional<HTTPIngestRequest> head_;  // the request as of its header block
};

}  // namespace orvane
