/*
 * Checks the loadout file format from both ends: a preset is exported to JSON text, decoded to an
 * envelope, previewed, and made into a new preset for another profile. The refusal table feeds
 * hand-built JSON through sharingRefusal, which turns each outcome of decode into a string, so
 * accepted files, refusals with a text of their own and other exceptions fit one comparison.
 * Further tests cover the depth of the personal key scan, file names and the clamping of levels.
 */
#include "features/dps/LoadoutSharing.h"

#include <gtest/gtest.h>

#include "features/dps/LoadoutSharingError.h"
#include "foundation/DatabaseDateCoding.h"
#include "foundation/Json.h"
#include "foundation/JsonDecodingError.h"

namespace orvane {
namespace {

// Dereferences the parsed date without a check, so the text has to be one that DatabaseDateCoding
// can read.
Instant sharingAt(const char* text) { return *DatabaseDateCoding::date(text); }

// The id and profile ID are distinctive strings, so that a search of the exported text would find
// them. The ring holds item 0, which export treats as an empty slot and drops.
DpsLoadoutPreset sharedPreset() {
    return {.id = "3f0c5c1e-0000-4000-8000-00000000abcd",
            .profileID = "profile-main-7",
            .name = "Budget/Whip",
            .style = DpsCombatStyle::slash,
            .levels = {80, 81, 70, 60, 77},
            .loadout = {{DpsEquipmentSlot::weapon, 4151}, {DpsEquipmentSlot::ring, 0}, {DpsEquipmentSlot::head, 10828}},
            .prayer = "piety",
            .potion = "superCombat",
            .spell = std::nullopt,
            .createdAt = sharingAt("2025-01-01T00:00:00Z"),
            .updatedAt = sharingAt("2025-01-02T00:00:00Z")};
}

// An empty loadout leaves the key out altogether instead of writing an empty value. envelopeExtra
// is spliced in as it stands, so it has to begin with its own comma.
std::string sharingFile(const std::string& loadout, const std::string& envelopeExtra = {}) {
    return R"({"format":"orvaners-loadout","format_version":1,"exported_at":"2025-03-01T12:00:00Z","kind":"dps_loadout")" +
           envelopeExtra + (loadout.empty() ? "" : R"(,"loadout":)" + loadout) + "}";
}

// Gives four levels where a preset holds five. The first table row accepts it, so the fifth is not
// required in a file.
const std::string kValidLoadout =
    R"({"name":"Tank","style":"slash","levels":{"attack":70,"strength":70,"ranged":1,"magic":1},"loadout":{"weapon":1}})";

// The handler for LoadoutSharingError comes first, so its text is returned bare; whatever else is
// thrown gets the "other: " prefix and cannot be mistaken for a refusal.
std::string sharingRefusal(const std::string& bytes) {
    try {
        LoadoutSharing::decode(bytes);
    } catch (const LoadoutSharingError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("other: ") + error.what();
    }
    return "accepted";
}

TEST(LoadoutSharing, ExportIsSortedPrettyAndCarriesNoPersonalData) {
    // The export time has a fraction of 750 ms, which the file drops: it reads 12:00:00Z and
    // decodes to the whole second.
    const auto bytes = LoadoutSharing::exportPreset(sharedPreset(), sharingAt("2025-03-01T12:00:00.750Z"));
    EXPECT_NE(bytes.find('\n'), std::string::npos);
    EXPECT_NE(bytes.find("Budget/Whip"), std::string::npos) << "slash unescaped";
    EXPECT_NE(bytes.find(R"("exported_at": "2025-03-01T12:00:00Z")"), std::string::npos);
    EXPECT_LT(bytes.find("exported_at"), bytes.find("format"));
    EXPECT_EQ(bytes.find("ring"), std::string::npos);
    EXPECT_EQ(bytes.find("spell"), std::string::npos);
    EXPECT_EQ(bytes.find("profile-main-7"), std::string::npos);
    EXPECT_EQ(bytes.find("3f0c5c1e"), std::string::npos);
    EXPECT_EQ(bytes.find("profile"), std::string::npos);

    const auto envelope = LoadoutSharing::decode(bytes);
    EXPECT_EQ(envelope.exportedAt, sharingAt("2025-03-01T12:00:00Z"));
    const auto preset = LoadoutSharing::makePreset("p2", *envelope.loadout, sharingAt("2025-04-01T00:00:00Z"));
    // What makePreset sets anew is patched into the expected value: a fresh id, the given profile,
    // no empty ring slot, and the given time for both dates. The rest has to survive the round
    // trip unchanged.
    auto expected = sharedPreset();
    expected.id = preset.id;
    expected.profileID = "p2";
    expected.loadout.erase(DpsEquipmentSlot::ring);
    expected.createdAt = expected.updatedAt = sharingAt("2025-04-01T00:00:00Z");
    EXPECT_EQ(preset, expected);
    // The text length of a UUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(preset.id.size(), 36u);
}

TEST(LoadoutSharing, RefusesFilesWithTheirOwnTexts) {
    const std::string personal = "Loadouts cannot include profile IDs, RSNs, or personal progress.";
    // The rows also fix the order of the checks. Personal keys come before the shape of the file,
    // since {"bank":1} lacks every required key and is still refused as personal. The shape comes
    // before the format name, since "nope" without a kind ends as another exception. Format,
    // version and kind come before the loadout, since those rows carry none and get their own
    // texts. A blank name counts as a missing definition, and a time may have an offset but no
    // fraction.
    const std::pair<std::string, std::string> cases[] = {
        {sharingFile(kValidLoadout), "accepted"},
        {R"({"format":"ORVANERS-LOADOUT","format_version":1,"exported_at":"2025-03-01T12:00:00Z","kind":"dps_loadout"})",
         "This file is not an Orvane RS loadout (expected format \"orvaners-loadout\")."},
        {R"({"format":"orvaners-loadout","format_version":2,"exported_at":"2025-03-01T12:00:00Z","kind":"dps_loadout"})",
         "This loadout uses format version 2, which Orvane RS does not support yet."},
        {R"({"format":"orvaners-loadout","format_version":1,"exported_at":"2025-03-01T12:00:00Z","kind":"x"})",
         "Unknown loadout kind \"x\"."},
        {sharingFile(""), "The file is missing a DPS loadout definition."},
        {sharingFile(
             R"({"name":" \n ","style":"slash","levels":{"attack":1,"strength":1,"ranged":1,"magic":1},"loadout":{}})"),
         "The file is missing a DPS loadout definition."},
        {sharingFile(
             R"({"name":"A","style":"Ranged","levels":{"attack":1,"strength":1,"ranged":1,"magic":1},"loadout":{}})"),
         "Unknown combat style \"Ranged\"."},
        {sharingFile(kValidLoadout, R"(,"extra":{"deep":{"RSN":"Zezima"}})"), personal},
        {sharingFile(kValidLoadout, R"(,"extra":[{"a":1},{"profileID":"x"}])"), personal},
        // Personal and malformed: refused as personal.
        {R"({"bank":1})", personal},
        {R"({"format":"nope","format_version":1,"exported_at":"2025-03-01T12:00:00Z"})", "other: "},
        {sharingFile(kValidLoadout).replace(sharingFile(kValidLoadout).find("12:00:00Z"), 9, "12:00:00.5Z"), "other: "},
        {sharingFile(kValidLoadout).replace(sharingFile(kValidLoadout).find("12:00:00Z"), 9, "14:00:00+02:00"),
         "accepted"},
        // A year an instant cannot hold was an integer overflow.
        {sharingFile(kValidLoadout).replace(sharingFile(kValidLoadout).find("2025"), 4, "1012"), "other: "},
        {sharingFile(kValidLoadout).replace(sharingFile(kValidLoadout).find("2025"), 4, "9999"), "other: "},
    };
    for (const auto& [bytes, expected] : cases) {
        const auto got = sharingRefusal(bytes);
        // Only the prefix is compared here, because the wording comes from the JSON or date
        // decoding and not from the sharing texts.
        if (expected == "other: ") {
            EXPECT_TRUE(got.starts_with("other: ")) << bytes << " → " << got;
        } else {
            EXPECT_EQ(got, expected) << bytes;
        }
    }
    // Text that is not JSON at all leaves decode as the parser's own exception and is not turned
    // into a sharing error.
    EXPECT_THROW(LoadoutSharing::decode("not json"), Json::parse_error);
}

TEST(LoadoutSharing, PersonalKeyScanStopsBelowSevenContainers) {
    Json nested = Json::object({{"rsn", "x"}});
    // Seven arrays around the object make it the eighth container, at depth 7 when the outermost
    // is 0, and the key is still found. The further object in the first check puts it at depth 8,
    // which the scan does not reach.
    for (int level = 0; level < 7; ++level) {
        nested = Json::array({nested});
    }
    EXPECT_TRUE(LoadoutSharing::containsPersonalKeys(Json::object({{"a", nested}}), 0) == false)
        << "the key sits in the ninth container";
    EXPECT_TRUE(LoadoutSharing::containsPersonalKeys(nested, 0)) << "eighth container";
    // Only a whole key matches: "rsnx" is a different key, and "rsn" as a value does not count.
    EXPECT_FALSE(LoadoutSharing::containsPersonalKeys(Json::object({{"rsnx", 1}, {"name", "rsn"}}), 0));
}

TEST(LoadoutSharing, PreviewAndFileName) {
    auto envelope = LoadoutSharing::decode(sharingFile(kValidLoadout));
    EXPECT_EQ(LoadoutSharing::preview(envelope),
              (LoadoutImportPreview{"DPS loadout", "Tank", "Slash \u00b7 1 equipped slot", 1}));
    envelope.loadout->style = "ranged";
    // Item 0 means an empty slot, so it is not counted, and the wording turns to the plural for
    // zero.
    envelope.loadout->loadout = {{"weapon", 0}};
    EXPECT_EQ(LoadoutSharing::preview(envelope).detail, "Ranged \u00b7 0 equipped slots");
    // The preview counts every filled entry, including slot names that the planner does not know,
    // while makePreset keeps only the weapon. The count shown can thus exceed what is imported.
    envelope.loadout->loadout = {{"weapon", 1}, {"tail", 2}, {"wings", 3}};
    EXPECT_EQ(LoadoutSharing::preview(envelope).equippedCount, 3);
    EXPECT_EQ(LoadoutSharing::makePreset("p", *envelope.loadout, {}).loadout.size(), 1u);
    // Without a loadout the preview describes the problem in its detail text instead of throwing
    // as importing does.
    envelope.loadout.reset();
    EXPECT_EQ(LoadoutSharing::preview(envelope),
              (LoadoutImportPreview{"Loadout", "Invalid loadout", "The file is missing a DPS loadout definition.", 0}));

    // Letters become lower case and other characters become hyphens, with none left at the end for
    // the "!". A name with nothing usable falls back to "loadout".
    EXPECT_EQ(LoadoutSharing::fileName("My Budget Loadout!"), "my-budget-loadout.orvaners-loadout.json");
    EXPECT_EQ(LoadoutSharing::fileName("**"), "loadout.orvaners-loadout.json");
}

TEST(LoadoutSharing, MadePresetsClampLevelsAndKeepTheNameAsWritten) {
    // The levels need 64 bits and have to be clamped to 1..99 before they are narrowed. Cut to 32
    // bits first, 4'000'000'000 would turn into -294'967'296 and end as 1 instead of 99.
    const ExportedDpsLoadout shared{.name = "  Spaced  ",
                                    .style = "magic",
                                    .levels = {9'000'000'000'000'000'000, -3, 50, 99, 4'000'000'000},
                                    .loadout = {},
                                    .prayer = std::nullopt,
                                    .potion = std::nullopt,
                                    .spell = std::nullopt};
    const auto preset = LoadoutSharing::makePreset("p", shared, {});
    EXPECT_EQ(preset.name, "  Spaced  ");
    EXPECT_EQ(preset.levels, (DpsLoadoutLevels{99, 1, 50, 99, 99}));
    auto wrong = shared;
    // Styles are matched by exact lower-case text, so a capital letter is enough to refuse the
    // preset.
    wrong.style = "Magic";
    EXPECT_THROW(LoadoutSharing::makePreset("p", wrong, {}), LoadoutSharingError);
}

}  // namespace
}  // namespace orvane
