/*
 * Feeds raw HTTP bytes to an IngestRequestReader and checks the Progress that append returns after
 * a piece. needMore asks for further bytes, complete lets takeRequest hand out the request, and
 * the other values are refusals. The cases pin down how early a refusal comes and which one wins
 * when several could apply. A reader holds the state of one request, so each case builds a fresh
 * one with a byte cap of its own.
 */
#include "ingest/IngestRequestReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using Progress = IngestRequestReader::Progress;

// The head takes 71 bytes and the body the declared 7, so the whole is 78; the cap test counts on
// this exact size.
const std::string kRequest = "POST /p HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 7\r\n\r\n{\"a\":1}";

TEST(IngestRequestReaderTest, CompleteOnlyWithTheLastByteWhateverTheSplit) {
    // 78 divides evenly by 1, 2 and 3 but not by 5, so at size 5 the last piece starts at offset
    // 75 and holds 3 bytes. The last size sends the request in one go.
    for (std::size_t chunkSize : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, kRequest.size()}) {
        IngestRequestReader reader(1024);
        for (std::size_t offset = 0; offset < kRequest.size(); offset += chunkSize) {
            // substr shortens the count at the end of the text, so a short last piece needs no
            // special case.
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
    // The cap is inclusive: 78 bytes under a cap of 78 pass.
    IngestRequestReader exact(kRequest.size());
    EXPECT_EQ(exact.append(kRequest), Progress::complete);

    // With a cap of 77 the bytes still hold a whole request, yet the answer is tooLarge, so the
    // cap has to be looked at first.
    IngestRequestReader over(kRequest.size() - 1);
    EXPECT_EQ(over.append(kRequest), Progress::tooLarge);
}

TEST(IngestRequestReaderTest, WhatCannotBeARequestIsRefusedAsSoonAsItShows) {
    struct Case {
        std::string name;
        std::vector<std::string> chunks;  // the last one decides
        Progress progress;
    };
    const std::string post = "POST /p HTTP/1.1\r\nContent-Type: application/json\r\n";
    const std::string longValue(16'384 - 3, 'x');  // "X: " + value is exactly one line's limit
    std::string manyHeaders;
    // A filler line is 22 bytes, so the loop stops at 2,979 lines and 65,538 bytes: too much as a
    // block, while a single line stays far below the line limit.
    while (manyHeaders.size() <= 65'536) {
        manyHeaders += "X-Filler: 0123456789\r\n";
    }
    // An overlong request line is unreadableRequest, an overlong header line headersTooLarge. The
    // line limit leaves out the CR LF: 16,384 bytes wait for more and 16,385 are refused, even
    // before the line end has come.
    const Case cases[] = {
        {"one word", {"GARBAGE\r\n\r\n"}, Progress::unreadableRequest},
        {"one word, nothing after", {"hello\r\n"}, Progress::unreadableRequest},
        {"binary before any line end", {"\x16\x03\x01\x02"}, Progress::unreadableRequest},
        {"binary method after a good start", {"PO", "S\x01T /p"}, Progress::unreadableRequest},
        {"not a version", {"GET /p FTP/1.0\r\n"}, Progress::unreadableRequest},
        {"not UTF-8", {"GET /\xff HTTP/1.1\r\n"}, Progress::unreadableRequest},
        {"empty request line", {"\r\n\r\n"}, Progress::unreadableRequest},
        {"request line over a header line's limit", {"GET /" + std::string(16'384, 'p')}, Progress::unreadableRequest},
        {"a good start waits", {"PO", "ST /p HT"}, Progress::needMore},
        {"lower-case method, no version", {"post /p\r\n"}, Progress::needMore},
        {"header line at its limit", {post + "X: " + longValue + "\r\n"}, Progress::needMore},
        {"header line past its limit, still arriving", {post, "X: " + longValue + "y"}, Progress::headersTooLarge},
        {"header line past its limit, ended", {post + "X: " + longValue + "y\r\n"}, Progress::headersTooLarge},
        {"header block past its limit", {post, manyHeaders}, Progress::headersTooLarge},
    };
    for (const auto& c : cases) {
        // The cap is larger than any input here, so tooLarge cannot hide the verdict under test.
        IngestRequestReader reader(1'048'576);
        auto progress = Progress::needMore;
        for (const auto& chunk : c.chunks) {
            progress = reader.append(chunk);
        }
        EXPECT_EQ(progress, c.progress) << c.name;
        if (c.progress != Progress::needMore) {
            // The verdict stands whatever follows.
            EXPECT_EQ(reader.append("\r\n\r\n"), c.progress) << c.name;
            EXPECT_FALSE(reader.takeRequest().has_value()) << c.name;
        }
    }
}

TEST(IngestRequestReaderTest, BytesBeyondTheDeclaredBodyAreCounted) {
    IngestRequestReader reader(1024);
    // The cap leaves room for all 82 bytes, so the four extra ones are counted instead of refused.
    EXPECT_EQ(reader.append(kRequest + "tail"), Progress::complete);
    EXPECT_EQ(reader.bytesBeyondDeclared(), 4u);
    auto request = reader.takeRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->bytesBeyondDeclaredBody(), 4u);
    request->dropBytesBeyondDeclaredBody();
    EXPECT_EQ(request->payloadJSON(), "{\"a\":1}");
}

TEST(IngestRequestReaderTest, BodyFramingIsDecidedWhenTheHeadersArrive) {
    struct Case {
        std::string name;
        std::string head;
        Progress progress;
    };
    const std::string post = "POST /p HTTP/1.1\r\nContent-Type: application/json\r\n";
    // A length that is not plain digits is unreadable, but a 23-digit one is still a number and
    // counts as too large. The chunked case also has a valid length, and the transfer encoding
    // decides. A POST without a length is refused although body bytes have come, while a GET
    // without one is complete at its blank line.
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
        // Under a cap of 256 the declared 1000 is refused from the headers alone, before a byte of
        // the body has arrived.
        IngestRequestReader reader(256);
        EXPECT_EQ(reader.append(c.head), c.progress) << c.name;
    }
}

}  // namespace
}  // namespace orvane
