/*
 * Checks the shape and distinctness of generated UUID text, and two hex digest functions against
 * known results.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "foundation/Digest.h"
#include "foundation/RandomUuid.h"

namespace orvane {
namespace {

TEST(RandomUuid, IsLowerCaseVersionFourAndUnique) {
    // The third group opens with the version digit 4. The fourth opens with 8, 9, a or b, the four
    // digits whose top two bits are 10, the variant.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const auto text = randomUuidText();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    // The set drops duplicates, so 100 entries mean no two draws were equal.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Digest, KnownVectors) {
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

}  // namespace
}  // namespace orvane
