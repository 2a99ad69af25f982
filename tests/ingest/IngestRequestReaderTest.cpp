#include "ingest/IngestRequestReader.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Progress = IngestRequestReader::Progress;

const std::string kRequest = "POST /p HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 7\r\n\r\n{\"a\":1}";

TEST(IngestRequestReaderTest, CompleteOnlyWithTheLastByteWhateverTheSplit) {
    for (std::size_t chunkSize : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, kRequest.size()}) {
        IngestRequestReader reader(1024);
        for (std::size_t offset = 0; offset < kRequest.size(); offset += chunkSize) {
            const auto progress = reader.append(std::string_view(kRequest).substr(offset, chunkSize));
            const bool last = offset + chunkSize >= kRequest.size();
            EXPECT_EQ(progress, last ? Progress::complete : Progress::needMore) << chunkSize << " at " << offset;
        }
        const auto request = reader.takeRequest();
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->payloadJSON(), "{\"a\":1}");
    }
}

TEST(IngestRequestReaderTest, CapIsCheckedBeforeCompleteness) {
    IngestRequestReader exact(kRequest.size());
    EXPECT_EQ(exact.append(kRequest), Progress::complete);

    IngestRequestReader over(kRequest.size() - 1);
    EXPECT_EQ(over.append(kRequest), Progress::tooLarge);
}

TEST(IngestRequestReaderTest, UnreadableRequestLineNeverCompletes) {
    IngestRequestReader reader(1024);
    EXPECT_EQ(reader.append("GARBAGE\r\n\r\n"), Progress::needMore);
    EXPECT_EQ(reader.append("more"), Progress::needMore);
    EXPECT_FALSE(reader.takeRequest().has_value());
}

TEST(IngestRequestReaderTest, BodyFramingIsDecidedWhenTheHeadersArrive) {
    struct Case {
        std::string name;
        std::string head;
        Progress progress;
    };
    const std::string post = "POST /p HTTP/1.1\r\nContent-Type: application/json\r\n";
    const Case cases[] = {
        {"letters", post + "Content-Length: ten\r\n\r\n", Progress::unreadableLength},
        {"negative", post + "Content-Length: -5\r\n\r\n", Progress::unreadableLength},
        {"signed", post + "Content-Length: +5\r\n\r\n", Progress::unreadableLength},
        {"empty", post + "Content-Length:\r\n\r\n", Progress::unreadableLength},
        {"trailing text", post + "Content-Length: 5 bytes\r\n\r\n", Progress::unreadableLength},
        {"missing on a post", post + "\r\nabc", Progress::lengthRequired},
        {"chunked", post + "Transfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n", Progress::unsupportedEncoding},
        {"declared over the cap", post + "Content-Length: 1000\r\n\r\n", Progress::tooLarge},
        {"beyond 64 bits", post + "Content-Length: 99999999999999999999999\r\n\r\n", Progress::tooLarge},
        {"declared within the cap", post + "Content-Length: 3\r\n\r\n", Progress::needMore},
        {"get without a length", "GET /p HTTP/1.1\r\n\r\n", Progress::complete},
    };
    for (const auto& c : cases) {
        IngestRequestReader reader(256);
        EXPECT_EQ(reader.append(c.head), c.progress) << c.name;
    }
}

}  // namespace
}  // namespace orvane
