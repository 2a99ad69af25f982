// Feeds arbitrary bytes to the wiki page reader as the body of a 200 reply.
// It may refuse a reply only with its own two errors.
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/wiki/WikiPageCacheError.h"
#include "features/wiki/WikiPageFetcher.h"
#include "foundation/HTTPTransportResponse.h"
#include "foundation/JsonDecodingError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orvane::HTTPTransportResponse reply(std::string(reinterpret_cast<const char*>(data), size), 200,
                                              {{"content-type", "application/json"}});
    try {
        (void)orvane::WikiPageFetcher::decode(reply);
    } catch (const orvane::WikiPageCacheError&) {
    } catch (const orvane::JsonDecodingError&) {
    }
    return 0;
}
