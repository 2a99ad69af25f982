/*
 * Checks how a journal file becomes lines, in two stages: splitLines cuts text already in memory,
 * and readLines takes a path, enforces the size limit and the UTF-8 rule, and returns the lines.
 * Refusals come as a JournalFileError, told apart by its kind and mostly by its text too. The
 * fixture writes into a temporary folder of its own, so no test sees the files of another.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "ingest/JournalFileError.h"
#include "ingest/JournalFileReader.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

TEST(JournalFileReader, SplitsAtEveryLineBreakAndDropsEmptyPieces) {
    struct Case {
        const char* name;
        std::string text;
        Lines lines;
    };
    // Some literals are split because a hex escape takes in all the hex digits that follow, and b
    // and c are hex digits. E2 80 A7 differs from the line separator E2 80 A8 in its last byte
    // alone, so a break has to be matched by its whole sequence.
    const Case cases[] = {
        {"line feeds", "a\nb\n", {"a", "b"}},
        {"carriage return plus line feed", "a\r\nb\r\n", {"a", "b"}},
        {"carriage returns alone", "a\rb\r", {"a", "b"}},
        {"vertical tab and form feed", "a\vb\fc", {"a", "b", "c"}},
        {"next line",
         "a\xC2\x85"
         "b",
         {"a", "b"}},
        {"line and paragraph separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c",
         {"a", "b", "c"}},
        {"runs of breaks give no empty lines",
         "\n\r\n\ra\n\n\r\n\xE2\x80\xA8"
         "b",
         {"a", "b"}},
        {"no break at the end", "a", {"a"}},
        {"nothing", "", {}},
        {"only breaks", "\r\n\n\v", {}},
        // Blank lines are the caller's to judge; lines are kept as read.
        {"spaces are kept", "  a \t\n \t \n", {"  a \t", " \t "}},
        {"other separators are not breaks",
         "a\xC2\xA0"
         "b\xE2\x80\xA7"
         "c\td",
         {"a\xC2\xA0"
          "b\xE2\x80\xA7"
          "c\td"}},
        {"a leading byte-order mark is dropped", "\xEF\xBB\xBF{}\n{}", {"{}", "{}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The matcher also compares the count, so an empty piece let through would fail the case.
        EXPECT_THAT(JournalFileReader::splitLines(c.text), ElementsAreArray(c.lines));
    }
}

class JournalFileReaderFiles : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto path = folder_ / name;
        // The unnamed stream closes at the end of this statement, so the file is written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // A sparse file of `size` bytes ending in `tail` (zero bytes before it).
    std::filesystem::path sparse(const std::string& name, std::uintmax_t size, const std::string& tail) {
        const auto path = folder_ / name;
        // resize_file needs an existing file, so an empty one is made first.
        std::ofstream(path, std::ios::binary).close();
        // Leaves room for the tail: for 52,428,800 bytes and a tail of 14, the file grows to
        // 52,428,786 zero bytes.
        std::filesystem::resize_file(path, size - tail.size());
        // Append mode keeps the zeros; a plain open would truncate the file again.
        std::ofstream(path, std::ios::binary | std::ios::app) << tail;
        return path;
    }
    testing::TempDirectory folder_;
};

TEST_F(JournalFileReaderFiles, ReadsUpToTheLimitAndRefusesOneByteMore) {
    // The leading line feed ends the run of zero bytes, which becomes the first line; the record
    // is the second.
    const std::string record = "\n{\"id\":\"last\"}";
    const auto atLimit = sparse("at-limit.ndjson", JournalFileReader::kMaxBytes, record);
    ASSERT_EQ(std::filesystem::file_size(atLimit), 52'428'800u);
    const auto lines = JournalFileReader::readLines(atLimit);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "{\"id\":\"last\"}");

    // Same ending as before and one byte more, so the size alone makes the difference.
    const auto overLimit = sparse("over-limit.ndjson", JournalFileReader::kMaxBytes + 1, record);
    try {
        JournalFileReader::readLines(overLimit);
        // FAIL returns from the test, so a read that does not throw cannot pass unnoticed.
        FAIL() << "a file over the limit was read";
    } catch (const JournalFileError& error) {
        EXPECT_EQ(error.kind(), JournalFileError::Kind::tooLarge);
        EXPECT_STREQ(error.what(), "File too large");
    }
}

// Where the size is unknown beforehand, the read itself stops past the limit.
TEST_F(JournalFileReaderFiles, EndlessSourceIsRefusedOncePastTheLimit) {
    if (!std::filesystem::exists("/dev/zero")) {
        GTEST_SKIP() << "no /dev/zero";
    }
    try {
        // The device reports a size of 0 and never ends, so a check of the size beforehand would
        // let it through.
        JournalFileReader::readLines("/dev/zero");
        FAIL() << "an endless source was read";
    } catch (const JournalFileError& error) {
        EXPECT_EQ(error.kind(), JournalFileError::Kind::tooLarge);
    }
}

TEST_F(JournalFileReaderFiles, RefusesFilesItCannotReadAsUTF8Text) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // absent: no such file
        JournalFileError::Kind kind;
        std::string text;
    };
    // C0 AF is a two-byte form of a slash, which UTF-8 allows as one byte only, and ED A0 80
    // encodes the surrogate U+D800. The bad bytes stand at the start, in the middle and at the
    // end: one bad place refuses the whole file, and the good lines before it are not returned.
    const Case cases[] = {
        {"invalid byte on the last line", std::string("{\"id\":\"a\"}\n\xFF"), JournalFileError::Kind::notUTF8,
         "The file is not UTF-8 text."},
        {"overlong form in the middle", std::string("{}\n\xC0\xAF\n{}"), JournalFileError::Kind::notUTF8,
         "The file is not UTF-8 text."},
        {"truncated sequence at the end", std::string("{}\n\xE2\x80"), JournalFileError::Kind::notUTF8,
         "The file is not UTF-8 text."},
        {"encoded surrogate", std::string("\xED\xA0\x80"), JournalFileError::Kind::notUTF8,
         "The file is not UTF-8 text."},
        {"missing file", std::nullopt, JournalFileError::Kind::unreadable,
         "The file could not be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // write truncates case.ndjson, so one name serves all cases with bytes; without bytes the
        // path names a file that was not made.
        const auto path = c.bytes ? write("case.ndjson", *c.bytes) : folder_ / "missing.ndjson";
        try {
            JournalFileReader::readLines(path);
            FAIL() << "the file was read";
        } catch (const JournalFileError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(std::string(error.what()), c.text);
        }
    }
    try {
        // A folder exists under its path as a file does, yet it must be refused as unreadable,
        // with the system's own reason in the text.
        JournalFileReader::readLines(folder_.path());
        FAIL() << "a folder was read";
    } catch (const JournalFileError& error) {
        EXPECT_EQ(error.kind(), JournalFileError::Kind::unreadable);
        EXPECT_THAT(error.what(), HasSubstr("Is a directory"));
    }
}

TEST_F(JournalFileReaderFiles, ReadsTheLinesOfAValidFile) {
    // The byte-order mark and the empty line vanish, while the line of three spaces stays, so
    // three lines come back.
    const auto path = write("events.ndjson", "\xEF\xBB\xBF{\"id\":\"a\"}\r\n\r\n   \r\n{\"id\":\"b\"}");
    EXPECT_THAT(JournalFileReader::readLines(path), ElementsAreArray(Lines{"{\"id\":\"a\"}", "   ", "{\"id\":\"b\"}"}));
}

}  // namespace
}  // namespace orvane
