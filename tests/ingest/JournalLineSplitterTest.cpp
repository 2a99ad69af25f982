#include "ingest/JournalLineSplitter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane {
namespace {

// A journal with every kind of line the splitter meets, fed in pieces of each
// size from one byte up, so that every piece edge falls once inside a line
// feed pair, a multi-byte character and a blank line.
TEST(JournalLineSplitter, PiecesOfAnySizeGiveTheSameLinesAndOffsets) {
    const std::string text =
        "{\"a\":1}\r\n"            // 9 bytes, ends at 9
        "\n"                       // blank
        "  \t \n"                  // blanks only
        "\xc3\x28 bad\n"           // not UTF-8
        "caf\xc3\xa9\n"            // ends at 28
        "{\"b\":2}\n"              // ends at 36
        "{\"c\":";                 // unfinished
    const std::vector<std::pair<std::string, std::uint64_t>> expected = {
        {"{\"a\":1}", 9}, {"caf\xc3\xa9", 28}, {"{\"b\":2}", 36}};

    for (std::size_t piece = 1; piece <= text.size(); ++piece) {
        SCOPED_TRACE(piece);
        JournalLineSplitter splitter;
        splitter.reset(0);
        std::vector<std::pair<std::string, std::uint64_t>> lines;
        for (std::size_t at = 0; at < text.size(); at += piece) {
            for (auto& line : splitter.feed(std::string_view(text).substr(at, piece))) {
                lines.emplace_back(std::move(line.text), line.endOffset);
            }
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(splitter.completeOffset(), 36u);
        EXPECT_EQ(splitter.unfinished(), "{\"c\":");
    }
}

TEST(JournalLineSplitter, ResetStartsAtTheGivenOffsetAndDropsTheUnfinishedLine) {
    JournalLineSplitter splitter;
    splitter.reset(0);
    EXPECT_TRUE(splitter.feed("half").empty());
    splitter.reset(100);
    const auto lines = splitter.feed("next\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "next");
    EXPECT_EQ(lines[0].endOffset, 105u);
    EXPECT_TRUE(splitter.unfinished().empty());
}

}  // namespace
}  // namespace orvane
