/*
 * Tests the parser that turns raw request bytes into a method, path, headers and body, and then
 * into a JSON payload and a screenshot. The cases follow that path: first when a request can be
 * read at all, then when its body is complete, then what JSON and multipart bodies yield. Requests
 * are written out as literal bytes, because line ends, letter case and invalid UTF-8 decide the
 * results. The static helpers for multipart bodies and header parameters are also called directly.
 */
#include "ingest/HTTPIngestRequest.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

using namespace std::string_literals;

HTTPIngestRequest parsed(const std::string& data) {
    // A failed parse is reported here, and the empty request returned instead lets the calling
    // test go on without reading an empty optional.
    auto request = HTTPIngestRequest::parse(data);
    EXPECT_TRUE(request.has_value()) << data;
    return request.value_or(HTTPIngestRequest{});
}

// Content-Length is taken from the real body size, so the request is complete even when the body
// holds NUL bytes.
std::string multipartRequest(const std::string& contentType, const std::string& body) {
    return "POST /x HTTP/1.1\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

TEST(HTTPIngestRequestTest, NoRequestUntilRequestLineAndHeaderBlockAreReadable) {
    // The fourth input has a header but no blank line to end the block. The fifth has the blank
    // line but no path, and the last has a method that is not valid UTF-8.
    for (const auto& data : {""s, "POST /x HTTP/1.1"s, "POST /x HTTP/1.1\r\n"s, "POST /x HTTP/1.1\r\nA: b\r\n"s,
                             "POST\r\n\r\n"s, "\xff /x HTTP/1.1\r\n\r\n"s}) {
        EXPECT_FALSE(HTTPIngestRequest::parse(data).has_value()) << data;
    }
}

TEST(HTTPIngestRequestTest, RequestLineAndHeaders) {
    // The method is upper-cased and header names are lower-cased. A value starts after the first
    // colon and is trimmed, so "a:b:c" keeps its own colons. The line without a colon and the one
    // with invalid UTF-8 are dropped without failing the request.
    const auto request = parsed(
        "  post   /ingest/dink/abc  HTTP/1.1\r\n"
        "X-Name :  a:b:c \t\r\n"
        "no colon here\r\n"
        "Bad: \xff\r\n"
        "CONTENT-LENGTH: 9\r\n"
        "content-length: 2\r\n"
        "\r\n"
        "body");
    EXPECT_EQ(request.method(), "POST");
    EXPECT_EQ(request.path(), "/ingest/dink/abc");
    EXPECT_EQ(request.headers().at("x-name"), "a:b:c");
    EXPECT_FALSE(request.headers().contains("bad"));
    // The two Content-Length lines share one entry and the later one wins, so the length is 2. The
    // four-byte body is still kept whole.
    EXPECT_EQ(request.headers().size(), 2u);
    EXPECT_EQ(request.contentLength(), 2);
    EXPECT_EQ(request.body(), "body");
    EXPECT_TRUE(request.isComplete());
}

TEST(HTTPIngestRequestTest, CompletenessFollowsContentLength) {
    struct Case {
        std::string contentLength;
        std::string body;
        bool complete;
    };
    // A body is complete once it has at least the stated number of bytes. "+5" reads as 5, so four
    // bytes are too few, and " 7" is trimmed to 7. Text such as "five", "0x10" or "+-5" does not
    // hold the request back.
    const Case cases[] = {
        {"", "", true},    {"5", "abcd", false}, {"5", "abcde", true}, {"+5", "abcd", false},
        {"-3", "", true},  {"five", "", true},   {"", "", true},       {"99999999999999999999", "", true},
        {"+-5", "", true}, {" 7", "", false},    {"0x10", "", true},   {"3", "abcdef", true},
    };
    for (const auto& c : cases) {
        // An empty string here means that the header is left out, not that it is sent without a
        // value.
        const std::string header = c.contentLength.empty() ? "" : "Content-Length: " + c.contentLength + "\r\n";
        const auto request = parsed("POST /x HTTP/1.1\r\n" + header + "\r\n" + c.body);
        EXPECT_EQ(request.isComplete(), c.complete) << "'" << c.contentLength << "' / '" << c.body << "'";
    }
}

TEST(HTTPIngestRequestTest, JsonPayload) {
    struct Case {
        std::string contentType;
        std::string body;
        std::optional<std::string> payload;
    };
    // An empty JSON body gives an empty string, not an empty optional. The bytes c3 28 are invalid
    // UTF-8, since c3 must be followed by a continuation byte, and so there is no payload.
    const Case cases[] = {
        {"application/json", R"({"a":1})", R"({"a":1})"},
        {"APPLICATION/JSON; charset=utf-8", R"({"a":1})", R"({"a":1})"},
        {"application/json", "", ""},
        {"application/json", "\xc3\x28", std::nullopt},
        {"text/plain", "{}", std::nullopt},
        {"", "{}", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string header = c.contentType.empty() ? "" : "Content-Type: " + c.contentType + "\r\n";
        const auto request = parsed("POST /x HTTP/1.1\r\n" + header + "\r\n" + c.body);
        EXPECT_EQ(request.payloadJSON(), c.payload) << c.contentType;
        EXPECT_FALSE(request.screenshotData().has_value());
    }
}

TEST(HTTPIngestRequestTest, MultipartPayloadAndScreenshot) {
    // The screenshot holds CR LF and "--" not followed by the boundary.
    const std::string image = "\x89PNG\r\n--not-it\r\n\x00\x01"s;
    // The s suffix on the image keeps its NUL byte, which would otherwise end the string early.
    // The CR LF before each delimiter belongs to the delimiter, so the image must come back ending
    // in 01.
    const std::string body =
        "--XyZ\r\n"
        "Content-Disposition: form-data; name=\"payload_json\"\r\n"
        "\r\n"
        "{\"type\":\"LOOT\"}\r\n"
        "--XyZ\r\n"
        "content-disposition: form-data; name=\"file\"; filename=\"shot.png\"\r\n"
        "Content-Type: image/png\r\n"
        "\r\n" +
        image +
        "\r\n"
        "--XyZ--\r\n";
    // The media type and parameter name match in any letter case, and the boundary may be quoted.
    for (const auto& contentType :
         {"multipart/form-data; boundary=XyZ"s, "Multipart/Form-Data; BOUNDARY=\"XyZ\"; charset=UTF-8"s}) {
        const auto request = parsed(multipartRequest(contentType, body));
        EXPECT_EQ(request.payloadJSON(), "{\"type\":\"LOOT\"}") << contentType;
        EXPECT_EQ(request.screenshotData(), image) << contentType;
        const auto parts = request.multipartParts();
        // ASSERT stops here if a part is missing, before parts[1] is read.
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[1], (HTTPMultipartPart{"file", "shot.png", "image/png", image}));
    }
    // The boundary keeps its letter case.
    EXPECT_FALSE(parsed(multipartRequest("multipart/form-data; boundary=xyz", body)).payloadJSON().has_value());
}

TEST(HTTPIngestRequestTest, MultipartPartRules) {
    // Of these four parts only "pic" survives: the first has no name, the second an empty one, and
    // the last is not closed by a delimiter. The content type keeps its letter case, and a missing
    // filename stays an empty optional.
    const auto parts = HTTPIngestRequest::parseMultipart(
        "\r\n--b\r\nContent-Disposition: form-data\r\n\r\nno name\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"\"\r\n\r\nempty name\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"pic\"\r\nContent-Type: IMAGE/jpeg\r\n\r\njpeg\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"late\"\r\n\r\nno closing delimiter",
        "b");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], (HTTPMultipartPart{"pic", std::nullopt, "IMAGE/jpeg", "jpeg"}));

    // With text ahead of the first delimiter, no parts are returned at all, even though the part
    // itself is well formed.
    EXPECT_TRUE(HTTPIngestRequest::parseMultipart(
                    "preamble\r\n--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx\r\n--b--", "b")
                    .empty());

    // A part without a filename but with an image type is the screenshot.
    const auto request = parsed(multipartRequest(
        "multipart/form-data; boundary=b",
        "--b\r\nContent-Disposition: form-data; name=\"payload_json\"\r\n\r\n{}\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"pic\"\r\nContent-Type: image/png\r\n\r\npng\r\n--b--\r\n"));
    EXPECT_EQ(request.payloadJSON(), "{}");
    EXPECT_EQ(request.screenshotData(), "png");
}

TEST(HTTPIngestRequestTest, HeaderParameter) {
    struct Case {
        std::string value;
        std::string key;
        std::optional<std::string> expected;
    };
    // The key must match a whole parameter name, so "name" is not found inside "filename". The
    // value is split at semicolons before quotes are stripped, which is why "a;b" yields a lone
    // quote and an a. An empty quoted value is present but empty.
    const Case cases[] = {
        {"form-data; name=\"payload_json\"", "name", "payload_json"},
        {"form-data; filename=\"a.png\"; name=x", "name", "x"},
        {"form-data; filename=\"a.png\"", "name", std::nullopt},
        {"form-data; NAME=\"Mixed\"", "name", "Mixed"},
        {"form-data; name=\"a;b\"", "name", "\"a"},
        {"form-data; filename=\"\"", "filename", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HTTPIngestRequest::headerParameter(c.value, c.key), c.expected) << c.value;
    }
}

}  // namespace
}  // namespace orvane
