#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/HTTPMultipartPart.h"

namespace orvane {

// One request read from an ingest connection. Pure and tolerant: anything it
// cannot read yields no request, no payload or fewer parts, never an error.
class HTTPIngestRequest {
public:
    // The bytes received so far; nothing until a request line and a complete
    // header block have arrived. The request keeps the bytes.
    static std::optional<HTTPIngestRequest> parse(std::string data);

    const std::string& method() const { return method_; }  // upper-cased
    const std::string& path() const { return path_; }      // as sent
    // Names lower-cased; names and values trimmed; a repeated name keeps its last value.
    const std::map<std::string, std::string>& headers() const { return headers_; }
    std::string_view body() const { return std::string_view(data_).substr(headerBlockSize_); }
    // Bytes before the body: request line, header lines and the empty line.
    std::size_t headerBlockSize() const { return headerBlockSize_; }
    // "content-length" read as a base-10 integer; 0 when absent or unreadable.
    std::int64_t contentLength() const { return contentLength_; }
    bool isComplete() const;
    // Bytes received past the declared body (none without a declared length).
    std::size_t bytesBeyondDeclaredBody() const;
    // Whether the client said it sends nothing after this request
    // ("Connection: close"), so that bytes past its body are a framing fault.
    bool asksToClose() const;
    // Cuts the request at the end of its declared body.
    void dropBytesBeyondDeclaredBody();

    // The event JSON: the whole body of a JSON request, or the "payload_json"
    // field of a multipart one; nothing when absent or not UTF-8.
    std::optional<std::string> payloadJSON() const;
    // The first file or image part of a multipart body, other than "payload_json".
    std::optional<std::string> screenshotData() const;
    std::vector<HTTPMultipartPart> multipartParts() const;

    // The parameter of a header value such as `name="x"`: the key is matched
    // without regard to case; one pair of enclosing quotes is removed.
    static std::optional<std::string> headerParameter(std::string_view value, std::string_view key);
    static std::vector<HTTPMultipartPart> parseMultipart(std::string_view body, std::string_view boundary);

private:
    // A part whose body is a view into the request's bytes.
    struct PartView {
        std::string name;
        std::optional<std::string> filename;
        std::optional<std::string> contentType;
        std::string_view body;
    };

    std::string mediaType() const;
    std::vector<PartView> multipartPartViews() const;
    static std::vector<PartView> parseMultipartViews(std::string_view body, std::string_view boundary);
    static std::vector<HTTPMultipartPart> owned(std::vector<PartView> views);

    std::string data_;
    std::string method_;
    std::string path_;
    std::map<std::string, std::string> headers_;
    std::size_t headerBlockSize_ = 0;
    std::int64_t contentLength_ = 0;
};

}  // namespace orvane
