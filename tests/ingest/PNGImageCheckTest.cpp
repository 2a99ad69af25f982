/*
 * Checks that PNGImageCheck accepts an image only when all of it decodes and its width stays
 * within kMaxSide. isDecodable answers with a bool, while require throws an EventMediaStoreError.
 * The bad inputs are a valid image cut or damaged, one that is too wide, and the bare signature
 * with other bytes after it.
 */
#include "ingest/PNGImageCheck.h"

#include <gtest/gtest.h>

#include "ingest/EventMediaStoreError.h"
#include "support/EncodedPNG.h"

namespace orvane {
namespace {

using testing::encodedPNG;

const std::string kPngSignatureBytes("\x89PNG\r\n\x1a\n", 8);

TEST(PNGImageCheckTest, OnlyAWholeImageOfSaneSizePasses) {
    const auto image = encodedPNG(3, 2);
    std::string badChecksum = image;
    // The end chunk takes the last 12 bytes and the data's checksum the 4 before it, so 20 from
    // the end is still data. Xor with a non-zero value is certain to change the byte.
    badChecksum[badChecksum.size() - 20] ^= 0x5a;  // inside the image data
    struct Case {
        std::string name;
        std::string data;
        bool decodable;
    };
    const Case cases[] = {
        {"small image", image, true},
        {"widest side allowed", encodedPNG(PNGImageCheck::kMaxSide, 1), true},
        {"wider than a screen", encodedPNG(PNGImageCheck::kMaxSide + 1, 1), false},
        {"signature then garbage", kPngSignatureBytes + "garbage that is no chunk", false},
        {"signature then 9 MB of zeros", kPngSignatureBytes + std::string(9'000'000, '\0'), false},
        {"cut before the end chunk", image.substr(0, image.size() - 12), false},
        {"damaged image data", badChecksum, false},
        {"signature only", kPngSignatureBytes, false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PNGImageCheck::isDecodable(c.data), c.decodable) << c.name;
    }
    EXPECT_NO_THROW(PNGImageCheck::require(image));
    try {
        PNGImageCheck::require(kPngSignatureBytes + "garbage");
        ADD_FAILURE() << "garbage passed";
    } catch (const EventMediaStoreError& error) {
        EXPECT_EQ(error.kind(), EventMediaStoreError::Kind::notPNG);
    }
}

}  // namespace
}  // namespace orvane
