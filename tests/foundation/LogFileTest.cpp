/*
 * Exercises the size-capped log file on its own, then the process-wide log that writes through
 * one. The first tests prepare a folder, append lines and compare the current and previous files
 * byte for byte, along with their permissions. The later ones start the shared log in a folder,
 * write lines, stop it and read the file back, checking redaction and the copy sent to standard
 * error. That shared log keeps its state between calls, so each test that starts a file also stops
 * it.
 */
#include "foundation/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "foundation/AppLog.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDirectory;

// Binary mode keeps line endings as written, so sizes and comparisons are exact. A missing file
// reads as an empty string.
std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The mask leaves only the read, write and execute bits, so a set-group-ID or sticky bit on the
// folder cannot upset a comparison.
fs::perms permissions(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

TEST(LogFile, KeepsTheFolderAndBothFilesPrivate) {
    TempDirectory temp;
    const auto folder = temp / "Logs";
    fs::create_directories(folder);
    // Folder and file exist beforehand with looser permissions, so the test proves that existing
    // ones are tightened, not just that new ones start private.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    std::ofstream(folder / "orvane-rs.log") << "left by an older build\n";
    fs::permissions(folder / "orvane-rs.log", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    LogFile log(folder, "orvane-rs.log", 64);
    // The old file holds 23 bytes and this line adds 61. The total of 84 passes the cap of 64, so
    // the old file is moved aside and the previous path exists for the check below.
    log.append(std::string(60, 'x') + "\n");

    EXPECT_EQ(permissions(folder), fs::perms::owner_all);
    EXPECT_EQ(permissions(log.path()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(permissions(log.previousPath()), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(LogFile, RotatesToOnePreviousFileBeforePassingTheCap) {
    TempDirectory temp;
    LogFile log(temp.path(), "app.log", 30);
    const std::string lines[] = {"the first line\n", "the second line\n", "the third\n", "the fourth\n"};

    log.append(lines[0]);
    log.append(lines[1]);  // 31 bytes would pass 30: the first line moves aside alone.
    EXPECT_EQ(contents(log.path()), lines[1]);
    EXPECT_EQ(contents(log.previousPath()), lines[0]);

    log.append(lines[2]);
    log.append(lines[3]);  // The older previous file is replaced, never kept.
    // Lines two and three share a file at 16 + 10 = 26 bytes. The fourth would make it 37, so both
    // move aside together and overwrite the first line.
    EXPECT_EQ(contents(log.path()), lines[3]);
    EXPECT_EQ(contents(log.previousPath()), lines[1] + lines[2]);
    EXPECT_FALSE(fs::exists(temp / "app.log.2"));
}

TEST(LogFile, CountsWhatAnEarlierRunLeftAgainstTheCap) {
    TempDirectory temp;
    // The temporary stream closes at the end of this statement, so all 25 bytes are on disk before
    // the log opens. Adding 9 would give 34, past 30, and forces a rotation on the first append.
    std::ofstream(temp / "app.log") << std::string(25, 'x');
    LogFile log(temp.path(), "app.log", 30);
    log.append("next run\n");
    EXPECT_EQ(contents(log.path()), "next run\n");
    EXPECT_EQ(contents(log.previousPath()), std::string(25, 'x'));
}

TEST(LogFile, RefusesWhatItCannotSafelyOpen) {
    TempDirectory temp;
    // A link planted where the log goes is never followed.
    std::ofstream(temp / "elsewhere") << "";
    // The link's target exists and is writable, so the open can fail only because the path is a
    // link.
    fs::create_symlink(temp / "elsewhere", temp / "app.log");
    EXPECT_THROW(LogFile(temp.path(), "app.log", 30), std::system_error);
    // A file where the folder should be.
    std::ofstream(temp / "not-a-folder") << "";
    EXPECT_THROW(LogFile(temp / "not-a-folder", "app.log", 30), std::system_error);
}

TEST(AppLogFile, WritesRedactedLinesOnlyWhileStarted) {
    TempDirectory temp;
    const auto folder = temp / "Logs";
    ASSERT_TRUE(AppLog::startFile(folder));
    AppLog::warning("Listener", "post to http://127.0.0.1:8338/ingest/dink/s3cret-token failed");
    AppLog::stopFile();
    AppLog::info("Listener", "after the file stopped");

    const auto text = contents(folder / AppLog::kFileName);
    EXPECT_NE(text.find("[Listener] warning: post to http://127.0.0.1:8338/ingest/dink/<redacted> failed\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("s3cret-token"), std::string::npos);
    EXPECT_EQ(text.find("after the file stopped"), std::string::npos);

    std::ofstream(temp / "blocker") << "";
    // A folder that cannot be used is reported as false here, where LogFile itself throws.
    EXPECT_FALSE(AppLog::startFile(temp / "blocker"));
}

// With a file open, standard error gets the lines only when asked (--verbose).
TEST(AppLogFile, MirrorsToStandardErrorOnlyWhenAsked) {
    TempDirectory temp;
    ASSERT_TRUE(AppLog::startFile(temp / "Logs"));
    struct Case {
        bool mirror;
        const char* line;
    };
    for (const auto& c : {Case{false, "quiet line"}, Case{true, "mirrored line"}}) {
        SCOPED_TRACE(c.line);
        AppLog::mirrorToStandardError(c.mirror);
        EXPECT_EQ(AppLog::isMirroringToStandardError(), c.mirror);
        ::testing::internal::CaptureStderr();
        AppLog::error("Store", c.line);
        const auto mirrored = ::testing::internal::GetCapturedStderr();
        // Comparing the two booleans covers both cases: the line must appear when mirroring is on
        // and must be missing when it is off.
        EXPECT_EQ(mirrored.find(c.line) != std::string::npos, c.mirror) << mirrored;
    }
    AppLog::stopFile();
    // The switch belongs to the whole process, so the value left here carries over to tests that
    // run later.
    AppLog::mirrorToStandardError(true);
    const auto text = contents(temp / "Logs" / AppLog::kFileName);
    EXPECT_NE(text.find("[Store] error: quiet line\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Store] error: mirrored line\n"), std::string::npos) << text;
    // Without a file, nothing is lost: standard error has every line.
    EXPECT_TRUE(AppLog::isMirroringToStandardError());
}

}  // namespace
}  // namespace orvane
