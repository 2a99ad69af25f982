// Feeds arbitrary bytes to the ingest request parser, whole and in chunks,
// and reads everything the listener would take from a request.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ingest/HTTPIngestRequest.h"
#include "ingest/IngestRequestReader.h"

namespace {

void readAll(const orvane::HTTPIngestRequest& request) {
    (void)request.isComplete();
    (void)request.payloadJSON();
    (void)request.screenshotData();
    (void)request.multipartParts();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto request = orvane::HTTPIngestRequest::parse(std::string(bytes))) {
        readAll(*request);
    }

    // The first byte picks a chunk size, so splits of the header block's end are tried too.
    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 16;
    orvane::IngestRequestReader reader(4096);
    for (std::size_t offset = 0; offset < size; offset += chunk) {
        const auto progress = reader.append(bytes.substr(offset, chunk));
        if (progress == orvane::IngestRequestReader::Progress::complete) {
            if (auto request = reader.takeRequest()) {
                readAll(*request);
            }
            break;
        }
        if (progress == orvane::IngestRequestReader::Progress::tooLarge) {
            break;
        }
    }

    // Multipart bodies directly, with the boundary taken from the input.
    const auto split = bytes.find('\n');
    if (split != std::string_view::npos) {
        (void)orvane::HTTPIngestRequest::parseMultipart(bytes.substr(split + 1), bytes.substr(0, split));
    }
    return 0;
}
