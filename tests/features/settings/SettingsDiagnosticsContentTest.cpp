/*
 * Checks the wording of the diagnostics panel and the reading of player data import files. The
 * panel tests pass values straight to functions that return text. The import tests write a file
 * into a temporary folder and read it back, which yields either a decoded envelope or one status
 * line for the player. Good files come from the exporter itself, and several bad ones are made by
 * altering its output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "features/settings/DiagnosticsPanelContent.h"
#include "features/settings/PlayerDataImportFile.h"
#include "storage/player/PlayerDataExporter.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

TEST(SettingsDiagnosticsContent, EventTitles) {
    // Each underscore becomes one space, so two in a row give two spaces. An absent type gets a
    // placeholder title, while an empty one stays empty. TOA keeps its own capitalisation instead
    // of becoming Toa.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {std::nullopt, "Unrecognized event"},
        {"KILL_COUNT", "Kill Count"},
        {"level", "Level"},
        {"COLLECTION_LOG", "Collection Log"},
        {"TOA_UNIQUE", "ToA Unique"},
        {"", ""},
        {"a__b", "A  B"},
    };
    for (const auto& [type, title] : cases) {
        EXPECT_EQ(DiagnosticsPanelContent::eventTitle(type), title) << type.value_or("(none)");
    }
}

TEST(SettingsDiagnosticsContent, HeaderDetailHasNoSingular) {
    EXPECT_EQ(DiagnosticsPanelContent::headerDetail(1), "1 recent events");
    EXPECT_EQ(DiagnosticsPanelContent::headerDetail(300), "300 recent events");
    EXPECT_EQ(DiagnosticsPanelContent::headerDetail(0), "Live status");
}

TEST(SettingsDiagnosticsContent, ReachabilityLineTakesTheDetailFirst) {
    EXPECT_EQ(DiagnosticsPanelContent::reachabilityLine(ServiceReachability::unknown()), "Not checked yet");
    // With no detail to show, the line falls back to a word for the status.
    EXPECT_EQ(DiagnosticsPanelContent::reachabilityLine({ServiceReachabilityStatus::unreachable, {}, {}}),
              "Unreachable");
    EXPECT_EQ(DiagnosticsPanelContent::reachabilityLine({ServiceReachabilityStatus::reachable, {}, "Snapshot saved"}),
              "Snapshot saved");
}

TEST(SettingsDiagnosticsContent, RebuildLine) {
    EXPECT_EQ(DiagnosticsPanelContent::rebuildLine({MistakeBackfillSummary{0, 0, 0}, true, {}}),
              "0 events from 0 attempts \u00b7 0 drills");
    // The summary's values are attempts, drills and events in that order, while the text puts
    // events first: {2, 1, 5} reads as 5 events from 2 attempts. The count does not change the
    // noun, hence 1 drills.
    EXPECT_EQ(DiagnosticsPanelContent::rebuildLine({MistakeBackfillSummary{2, 1, 5}, true, {}}),
              "5 events from 2 attempts \u00b7 1 drills");
    // The flag says whether a taxonomy is loaded. When it is false, that message wins even though
    // an error text is present.
    EXPECT_EQ(DiagnosticsPanelContent::rebuildLine({std::nullopt, false, "disk I/O error"}),
              "No mistake taxonomy loaded");
    // A failing store is not blamed on a missing taxonomy.
    EXPECT_EQ(DiagnosticsPanelContent::rebuildLine({std::nullopt, true, "disk I/O error"}),
              "Rebuild failed: disk I/O error");
}

class SettingsPlayerDataImportFile : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto path = folder / name;
        // The stream is a temporary, so it is closed and its bytes are flushed before the path is
        // returned to the reader. Binary mode keeps newlines as given on every platform.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    testing::TempDirectory folder;
};

TEST_F(SettingsPlayerDataImportFile, ReadsAVersionOneFile) {
    PlayerDataExportEnvelope envelope;
    envelope.appVersion = "1.0.0";
    const auto read = PlayerDataImportFile::read(write("good.json", PlayerDataExporter::encode(envelope)));
    // The message after the assertion is evaluated only on failure, when the result holds the
    // string, so std::get does not throw.
    ASSERT_TRUE(std::holds_alternative<PlayerDataExportEnvelope>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<PlayerDataExportEnvelope>(read).appVersion, "1.0.0");
}

TEST_F(SettingsPlayerDataImportFile, FailuresBecomeTheStatusLine) {
    PlayerDataExportEnvelope envelope;
    auto text = PlayerDataExporter::encode(envelope);
    const auto version = text.find("\"format_version\": 1");
    // Stops here if the exporter's spacing changes, because replace would throw for a position of
    // npos.
    ASSERT_NE(version, std::string::npos) << text;
    text.replace(version, std::string("\"format_version\": 1").size(), "\"format_version\": 2");
    EXPECT_EQ(std::get<std::string>(PlayerDataImportFile::read(write("v2.json", text))),
              "Import failed: Unsupported export format version 2. Orvane RS only imports version 1.");

    const auto notExport = std::get<std::string>(PlayerDataImportFile::read(write("list.json", "[1, 2]")));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the message is left open.
    EXPECT_EQ(notExport.rfind("Import failed: ", 0), 0u) << notExport;

    const auto missing = std::get<std::string>(PlayerDataImportFile::read(folder / "missing.json"));
    EXPECT_EQ(missing.rfind("Import failed: ", 0), 0u) << missing;
}

// Crafted or damaged files are refused before they are decoded into a tree,
// and every refusal reads in the player's words, never the parser's codes.
TEST_F(SettingsPlayerDataImportFile, RefusalsAreBoundedAndInThePlayersWords) {
    std::string manyValues = "[";
    // The loop adds kMaximumValues + 1 zeros and the closing piece adds one more, which puts the
    // array over the limit. It stays one level deep and valid JSON, so neither the nesting check
    // nor a syntax error can be what refuses it.
    for (std::uint64_t i = 0; i <= PlayerDataImportFile::kMaximumValues; ++i) {
        manyValues += "0,";
    }
    manyValues += "0]";
    PlayerDataExportEnvelope envelope;
    auto missingProfiles = PlayerDataExporter::encode(envelope);
    const auto profiles = missingProfiles.find("\"profiles\"");
    ASSERT_NE(profiles, std::string::npos) << missingProfiles;
    // 10 is the length of the key with both quotes. Renaming it keeps the JSON valid, so only the
    // missing member is left to report.
    missingProfiles.replace(profiles, 10, "\"elsewhere\"");
    struct Case {
        std::string name;
        std::string bytes;
        std::string status;
    };
    // The truncated object is 21 characters long, so its fault is reported at column 22, just past
    // the end. The 20 million brackets would also be invalid JSON, but the nesting limit is what
    // gets reported.
    const Case cases[] = {
        {"20 MB of brackets", std::string(20'000'000, '['),
         "Import failed: The file is not a player record export: its data nests more than 64 levels deep."},
        {"more values than an export holds", manyValues,
         "Import failed: The file holds more entries than Orvane RS reads from a player record export."},
        {"not JSON", "{\"format_version\": 1,",
         "Import failed: The file is not a player record export: it is not readable JSON (the first fault is at line "
         "1, column 22)."},
        {"a list", "[1, 2]", "Import failed: The file is not a player record export: the document should be an object."},
        {"a missing member", missingProfiles,
         "Import failed: The file is not a player record export: its \"profiles\" is missing."},
    };
    for (const auto& c : cases) {
        // The same file name serves each case, since opening the stream for output discards the
        // earlier content.
        const auto read = PlayerDataImportFile::read(write("case.json", c.bytes));
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.name;
        EXPECT_EQ(std::get<std::string>(read), c.status) << c.name;
        // Exception texts of the JSON library begin with this prefix, so finding it would mean
        // that a raw parser message had reached the player.
        EXPECT_EQ(std::get<std::string>(read).find("json.exception"), std::string::npos) << c.name;
    }
}

TEST_F(SettingsPlayerDataImportFile, RefusesAFileOverTheCapBeforeReadingIt) {
    const auto path = write("huge.json", "");
    // One byte over the cap is the smallest size that must be refused. The size is set on an empty
    // file, so the test does not have to write that many bytes.
    std::filesystem::resize_file(path, PlayerDataImportFile::kMaximumBytes + 1);  // sparse: nothing to read
    EXPECT_EQ(std::get<std::string>(PlayerDataImportFile::read(path)),
              "Import failed: The file is larger than 256 MiB.");
}

}  // namespace
}  // namespace orvane
