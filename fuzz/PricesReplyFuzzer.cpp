// Feeds arbitrary bytes to the prices decoders as a /latest and a time series
// reply. They may refuse a reply only with their own error.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "features/prices/PricesClient.h"
#include "features/prices/PricesClientError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const std::vector<std::int64_t> asked = {2, 4151, 11832};
    try {
        (void)orvane::PricesClient::decodeLatest(bytes, asked);
    } catch (const orvane::PricesClientError&) {
    }
    try {
        (void)orvane::PricesClient::decodeTimeseries(bytes);
    } catch (const orvane::PricesClientError&) {
    }
    return 0;
}
