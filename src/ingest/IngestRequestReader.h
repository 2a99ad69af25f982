#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ingest/HTTPIngestRequest.h"

namespace orvane {

// Gathers the bytes of one ingest connection until a complete request has
// arrived. Each chunk is looked at once: the request line and header lines
// are checked as they end, the header block is parsed when its end arrives
// and the body is only counted after that, so a large request costs no
// repeated scans and a request that cannot be one is refused at once.
class IngestRequestReader {
public:
    enum class Progress {
        needMore,
        complete,
        tooLarge,             // over the cap, received or declared
        unreadableLength,     // a Content-Length that is not a decimal number
        lengthRequired,       // a POST without Content-Length
        unsupportedEncoding,  // any Transfer-Encoding: the plug-ins never send one
        unreadableRequest,    // a request line that is not HTTP
        headersTooLarge,      // a header line or the header block over its limit
    };

    struct HeaderLimits {
        std::size_t maxLineBytes = 16'384;   // one header line, its CR LF not counted
        std::size_t maxBlockBytes = 65'536;  // request line, header lines and the empty line
    };

    explicit IngestRequestReader(std::size_t maxRequestBytes);
    IngestRequestReader(std::size_t maxRequestBytes, HeaderLimits headerLimits);

    Progress append(std::string_view chunk);
    // The request, once append() has answered `complete`; hands the bytes over.
    std::optional<HTTPIngestRequest> takeRequest();
    // Drops what was gathered, for a connection that was refused.
    void discard();
    // Whether the request line and header block have arrived.
    bool hasHeaderBlock() const { return headerBlockSeen_; }
    // Bytes the request says it is made of, once its header block is read.
    std::optional<std::uint64_t> declaredRequestBytes() const { return declaredBytes_; }
    // Bytes received past the declared end of the request.
    std::uint64_t bytesBeyondDeclared() const;

    // Whether a request line can be the start of an HTTP request: a method
    // token, a target and, if any, an "HTTP/" version.
    static bool isReadableRequestLine(std::string_view line);

private:
    std::size_t maxRequestBytes_;
    HeaderLimits headerLimits_;
    std::string buffer_;
    std::size_t scannedUpTo_ = 0;
    std::size_t lineStart_ = 0;  // where the header line being received begins
    bool headerBlockSeen_ = false;
    std::optional<HTTPIngestRequest> head_;  // the request as of its header block
    std::optional<std::uint64_t> declaredBytes_;
    std::optional<Progress> framingRefusal_;

    std::optional<Progress> scanHeaderLines();
    std::optional<Progress> checkFraming();
};

}  // namespace orvane
