/*
 * Checks the path of a shared template: a routine or goal is exported to JSON text, decoded into
 * an envelope, shown in a preview and turned into a new routine or goal for a profile. Two sample
 * objects full of personal progress feed the export, whose text is compared with checked-in files.
 * Those files in turn are the valid input that many decoding cases alter. The tests fix the order
 * of the decoder's checks as well as the wording of its own refusals, and end with the suggested
 * file names.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "features/goals/GoalTestValues.h"
#include "features/goals/TemplateSharing.h"
#include "features/goals/TemplateSharingError.h"
#include "foundation/Json.h"
#include "foundation/JsonDecodingError.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

using testing::utc;

// 18:04:05 UTC, with seconds that are not zero, so that a time cut to the minute would show.
const Instant exportMoment = utc(2025, 3, 1, 18, 4) + std::chrono::seconds(5);

// Binary mode keeps line ends as stored, since the export test compares bytes. A file that cannot
// be opened gives an empty string, which fails that comparison.
std::string readTemplateFixture(const std::string& name) {
    std::ifstream stream(std::string(testing::testDataFolder()) + "/features/goals/fixtures/" + name, std::ios::binary);
    std::stringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

// Carries what a fresh routine must not take over: ids, a profile, a slug, a place in the list,
// done steps and a current run. The steps stand out of order, with sorts 2, 0 and 1, and the title
// and emoji hold characters beyond ASCII.
PlayerRoutine herbRun() {
    PlayerRoutine routine;
    routine.id = "r-1";
    routine.profileID = "p-1";
    routine.title = "Herb run / Kräuter";
    routine.emoji = "🌿";
    routine.cadence = RoutineCadence::weekly;
    routine.weeklyResetDay = 3;
    routine.templateSlug = "herb-run";
    routine.sort = 4;
    routine.isCompleteForRun = true;
    routine.currentRunKey = "2025-02-26";
    routine.steps = {
        {"s-1", "Catherby", std::nullopt, "Ultracompost", "North of the bank", 2, true},
        {"s-2", "Falador", "Use the spirit tree", std::nullopt, std::nullopt, 0, false},
        {"s-3", "Ardougne", std::nullopt, std::nullopt, std::nullopt, 1, true},
    };
    return routine;
}

// A finished goal whose milestones also stand against their sort order, so that a fresh goal made
// from it must differ in state, times, order and done marks.
PlayerGoal fireCape() {
    PlayerGoal goal;
    goal.id = "g-1";
    goal.profileID = "p-1";
    goal.type = GoalType::bossKC;
    goal.title = "Fire cape";
    goal.target.activity = "TzTok-Jad";
    goal.target.kc = 1;
    goal.state = GoalState::completed;
    goal.sort = 2;
    goal.createdAt = utc(2024, 1, 1);
    goal.completedAt = utc(2024, 2, 1);
    goal.milestones = {{"m-1", "Beat wave 63", true, 1}, {"m-2", "Reach wave 31", true, 0}};
    return goal;
}

// Comparing bytes also fixes the order of the members, the white space and the escaping, which a
// comparison of parsed JSON could miss. The export moment is passed in, so the expected text can
// stay fixed.
TEST(TemplateSharingExport, WritesTheCheckedInFilesByteForByte) {
    EXPECT_EQ(TemplateSharing::exportRoutine(herbRun(), exportMoment),
              readTemplateFixture("herb-run.orvaners-template.json"));
    EXPECT_EQ(TemplateSharing::exportGoal(fireCape(), exportMoment),
              readTemplateFixture("fire-cape.orvaners-template.json"));
}

// The goal sets neither a target nor milestones. Both members are still written, as an empty
// object and an empty list, while the routine's unset emoji and reset day get no member at all.
TEST(TemplateSharingExport, LeavesOutAbsentMembersAndWritesEmptyLists) {
    PlayerGoal goal;
    goal.type = GoalType::custom;
    goal.title = "Quest cape";
    const Json written = Json::parse(TemplateSharing::exportGoal(goal, exportMoment));
    EXPECT_EQ(written["goal"]["target"], Json::object());
    EXPECT_EQ(written["goal"]["milestones"], Json::array());
    EXPECT_FALSE(written.contains("routine"));

    PlayerRoutine routine;
    routine.title = "Nothing yet";
    routine.cadence = RoutineCadence::manual;
    const std::string bytes = TemplateSharing::exportRoutine(routine, exportMoment);
    const Json routineJson = Json::parse(bytes)["routine"];
    EXPECT_FALSE(routineJson.contains("emoji"));
    EXPECT_FALSE(routineJson.contains("weekly_reset_day"));
    // Nothing is checked on writing; the reader refuses the stepless file.
    EXPECT_THROW(TemplateSharing::decode(bytes), TemplateSharingError);
}

// A valid routine file that each case bends.
Json validRoutineFile() { return Json::parse(readTemplateFixture("herb-run.orvaners-template.json")); }

Json validGoalFile() { return Json::parse(readTemplateFixture("fire-cape.orvaners-template.json")); }

// Each pass puts one more array around the value. Seven passes leave an object just within the
// depth that the search for personal keys reaches, and eight put it just beyond.
Json nestedInArrays(int arrays, Json inner) {
    for (int i = 0; i < arrays; ++i) {
        inner = Json::array({inner});
    }
    return inner;
}

// Here none stands for a file that is accepted, decoding for a JsonDecodingError and sharing for a
// TemplateSharingError.
enum class Refusal { none, decoding, sharing };

struct DecodeCase {
    const char* name;
    // Run only when the case's turn comes, so the 2 MiB text lasts no longer than its own round of
    // the loop, and a fixture is read under that case's trace.
    std::function<std::string()> bytes;
    Refusal refusal;
    // The exact text shown to the player; empty for decoder errors, whose wording is the decoder's.
    std::string text;
};

std::string dump(const Json& value) { return value.dump(); }

// Returns a function that reads a fresh valid file, applies the edit and writes the result out, so
// no change reaches another case. The closure holds its own copy of the edit, which may therefore
// be a temporary.
template <typename Edit>
std::function<std::string()> routineWith(Edit edit) {
    return [edit] {
        Json file = validRoutineFile();
        edit(file);
        return dump(file);
    };
}

template <typename Edit>
std::function<std::string()> goalWith(Edit edit) {
    return [edit] {
        Json file = validGoalFile();
        edit(file);
        return dump(file);
    };
}

const std::string personalText = "Templates cannot include profile IDs, RSNs, or personal progress.";
const std::string missingText = "The file is missing a routine or goal definition.";

// Some files are wrong in two ways and so fix the order of the checks. The size comes first: 2 MiB
// of spaces is no JSON either, yet it gets the size text. Personal keys come before decoding, as
// an object holding nothing but rsn shows. The envelope then has to decode before its format is
// judged, so a wrong format without exported_at is a decoding error.
TEST(TemplateSharingDecode, RefusesOrAcceptsEachFileWithItsOwnOutcome) {
    // Keys are compared whole and after lower-casing beyond ASCII: the Kelvin sign becomes a plain
    // k, so BAN with that sign counts as bank, while player_rsn and profile-id are different keys.
    // Values are not searched, so a title may say RSN. Extra members such as author are let
    // through. Spaces and tabs alone make a title empty, but a line break does not.
    const std::vector<DecodeCase> cases{
        {"rsn in an object at depth 7",
         [] {
             return dump(nestedInArrays(7, {{"RSN", "x"}}));
         },
         Refusal::sharing, personalText},
        {"rsn at depth 8 is left to decoding",
         [] {
             // The key lies too deep for the search, and decoding then refuses the outer array,
             // which is no template envelope.
             return dump(nestedInArrays(8, {{"RSN", "x"}}));
         },
         Refusal::decoding, ""},
        {"rsn without format",
         [] {
             return dump(Json{{"rsn", "Zezima"}});
         },
         Refusal::sharing, personalText},
        {"kelvin sign lower-cases to bank", routineWith([](Json& f) { f["routine"]["BAN\u212A"] = 1; }),
         Refusal::sharing, personalText},
        {"Profile_ID", routineWith([](Json& f) { f["Profile_ID"] = "p"; }), Refusal::sharing, personalText},
        {"profileId", goalWith([](Json& f) { f["goal"]["milestones"][0]["profileId"] = "p"; }), Refusal::sharing,
         personalText},
        {"is_done in a step", routineWith([](Json& f) { f["routine"]["steps"][1]["is_done"] = true; }),
         Refusal::sharing, personalText},
        {"profile-id is no key", routineWith([](Json& f) { f["profile-id"] = "p"; }), Refusal::none, ""},
        {"player_rsn is no key", routineWith([](Json& f) { f["player_rsn"] = "p"; }), Refusal::none, ""},
        {"a title naming RSN", goalWith([](Json& f) { f["goal"]["title"] = "My RSN goals"; }), Refusal::none, ""},
        {"an author member", routineWith([](Json& f) { f["author"] = "Someone"; }), Refusal::none, ""},
        {"wrong format without exported_at", routineWith([](Json& f) {
             f["format"] = "other";
             f.erase("exported_at");
         }),
         Refusal::decoding, ""},
        {"format in upper case", routineWith([](Json& f) { f["format"] = "ORVANERS-TEMPLATE"; }), Refusal::sharing,
         "This file is not an Orvane RS template (expected format \"orvaners-template\")."},
        {"version 2", routineWith([](Json& f) { f["format_version"] = 2; }), Refusal::sharing,
         "This template uses format version 2, which Orvane RS does not support yet."},
        {"version 0", routineWith([](Json& f) { f["format_version"] = 0; }), Refusal::sharing,
         "This template uses format version 0, which Orvane RS does not support yet."},
        {"version -1", routineWith([](Json& f) { f["format_version"] = -1; }), Refusal::sharing,
         "This template uses format version -1, which Orvane RS does not support yet."},
        {"version as a real", routineWith([](Json& f) { f["format_version"] = 1.0; }), Refusal::decoding, ""},
        {"kind Routine", routineWith([](Json& f) { f["kind"] = "Routine"; }), Refusal::sharing,
         "Unknown template kind \"Routine\"."},
        {"routine kind with only a goal",
         [] {
             // The kind decides which member is needed, so a complete goal does not make up for
             // the missing routine.
             Json file = validGoalFile();
             file["kind"] = "routine";
             return dump(file);
         },
         Refusal::sharing, missingText},
        {"routine title of spaces and tabs", routineWith([](Json& f) { f["routine"]["title"] = " \t \t"; }),
         Refusal::sharing, missingText},
        {"goal title of one line break passes", goalWith([](Json& f) { f["goal"]["title"] = "\n"; }), Refusal::none,
         ""},
        {"no steps", routineWith([](Json& f) { f["routine"]["steps"] = Json::array(); }), Refusal::sharing,
         "Routine templates need at least one step."},
        {"no milestones", goalWith([](Json& f) { f["goal"]["milestones"] = Json::array(); }), Refusal::none, ""},
        {"sort as a real", routineWith([](Json& f) { f["routine"]["steps"][0]["sort"] = 1.0; }), Refusal::decoding, ""},
        {"unknown cadence", routineWith([](Json& f) { f["routine"]["cadence"] = "hourly"; }), Refusal::decoding, ""},
        {"unknown goal type", goalWith([](Json& f) { f["goal"]["type"] = "xp"; }), Refusal::decoding, ""},
        {"null emoji is absent", routineWith([](Json& f) { f["routine"]["emoji"] = nullptr; }), Refusal::none, ""},
        {"exported_at with a fraction and an offset",
         routineWith([](Json& f) { f["exported_at"] = "2025-03-01T19:04:05.250+01:00"; }), Refusal::none, ""},
        {"exported_at without time", routineWith([](Json& f) { f["exported_at"] = "2025-03-01"; }), Refusal::decoding,
         ""},
        // A year an instant cannot hold was an integer overflow.
        {"exported_at in 4050", routineWith([](Json& f) { f["exported_at"] = "4050-03-01T18:04:05Z"; }),
         Refusal::decoding, ""},
        {"exported_at in 1012", routineWith([](Json& f) { f["exported_at"] = "1012-03-01T18:04:05Z"; }),
         Refusal::decoding, ""},
        {"not JSON", [] { return std::string("{\"format\": "); }, Refusal::decoding, ""},
        {"100 nested arrays", [] { return std::string(100, '[') + std::string(100, ']'); }, Refusal::decoding, ""},
        {"2 MiB", [] { return std::string(2 * 1024 * 1024, ' '); }, Refusal::sharing,
         "Template files are limited to 1 MiB."},
    };
    for (const auto& entry : cases) {
        // Adds the case's name to failures in this round, as the checks below do not print it
        // themselves.
        SCOPED_TRACE(entry.name);
        const std::string bytes = entry.bytes();
        // Each branch checks that its outcome was the expected one. An exception of another type
        // is not caught here and would end the test with the remaining cases unrun.
        try {
            TemplateSharing::decode(bytes);
            EXPECT_EQ(entry.refusal, Refusal::none);
        } catch (const TemplateSharingError& error) {
            EXPECT_EQ(entry.refusal, Refusal::sharing);
            EXPECT_EQ(error.what(), entry.text);
        } catch (const JsonDecodingError& error) {
            EXPECT_EQ(entry.refusal, Refusal::decoding) << error.what();
        }
    }
}

// 19:04:05.500 at one hour ahead is 18:04:05.500 UTC, half a second past the export moment.
// 13:04:05 at five hours behind is 18:04:05 UTC, the moment itself.
TEST(TemplateSharingDecode, ReadsInstantsWithOffsetsAsTheSameMoment) {
    Json file = validRoutineFile();
    file["exported_at"] = "2025-03-01T19:04:05.500+01:00";
    EXPECT_EQ(TemplateSharing::decode(dump(file)).exportedAt, exportMoment + std::chrono::milliseconds(500));
    file["exported_at"] = "2025-03-01T13:04:05-05:00";
    EXPECT_EQ(TemplateSharing::decode(dump(file)).exportedAt, exportMoment);
}

// The steps are ordered by their sorts as given, and equal sorts keep their order in the source. A
// negative sort is replaced by the step's place in the new order: the step with -1 stands second
// in the source but comes first, so it gets 0. The sorts 2, 5 and 5 stay as they are, gaps and
// repeats included.
TEST(TemplateSharingMake, OrdersBySortAndReplacesNegativeSortsByPlace) {
    ExportedRoutineTemplate source;
    source.title = "Slayer";
    source.steps = {{"first five", {}, {}, {}, 5},
                    {"minus one", {}, {}, {}, -1},
                    {"second five", {}, {}, {}, 5},
                    {"two", {}, {}, {}, 2}};
    const PlayerRoutine routine = TemplateSharing::makeRoutine("p-9", source, exportMoment);
    std::vector<std::string> titles;
    std::vector<std::int64_t> sorts;
    for (const auto& step : routine.steps) {
        titles.push_back(step.title);
        sorts.push_back(step.sort);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"minus one", "two", "first five", "second five"}));
    EXPECT_EQ(sorts, (std::vector<std::int64_t>{0, 2, 5, 5}));
}

// Accepts the 8-4-4-4-12 form in lower case only, and regex_match needs the whole text to fit. The
// pattern is static, so it is built once.
bool isLowerCaseUuid(const std::string& text) {
    static const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, form);
}

// Follows one routine and one goal from export through decoding to a new object. Titles, cadence,
// target and notes must come through, whereas ids are new and progress starts from nothing.
TEST(TemplateSharingMake, RoundTripKeepsTheShapeAndStartsFresh) {
    const PlayerRoutine original = herbRun();
    const auto envelope = TemplateSharing::decode(TemplateSharing::exportRoutine(original, exportMoment));
    // A minute before midnight in UTC, so a run key taken from a zone ahead of UTC would already
    // read 2025-06-08.
    const Instant today = utc(2025, 6, 7, 23, 59);
    const PlayerRoutine routine = TemplateSharing::makeRoutine("p-2", *envelope.routine, today);
    EXPECT_TRUE(isLowerCaseUuid(routine.id));
    EXPECT_NE(routine.id, original.id);
    EXPECT_EQ(routine.profileID, "p-2");
    EXPECT_EQ(routine.title, original.title);
    EXPECT_EQ(routine.emoji, original.emoji);
    EXPECT_EQ(routine.cadence, original.cadence);
    EXPECT_EQ(routine.weeklyResetDay, original.weeklyResetDay);
    EXPECT_EQ(routine.templateSlug, std::nullopt);
    EXPECT_FALSE(routine.isArchived);
    EXPECT_EQ(routine.sort, 0);
    EXPECT_FALSE(routine.isCompleteForRun);
    EXPECT_EQ(routine.currentRunKey, "2025-06-07");
    // An assertion, since the loop and the lines after it index three steps and must not run on a
    // shorter list.
    ASSERT_EQ(routine.steps.size(), 3u);
    // The sorts 0, 1 and 2 decide here, not the order in herbRun, which begins with Catherby.
    const std::vector<std::string> order{"Falador", "Ardougne", "Catherby"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(routine.steps[i].title, order[i]);
        EXPECT_FALSE(routine.steps[i].isDone);
        EXPECT_TRUE(isLowerCaseUuid(routine.steps[i].id));
    }
    EXPECT_EQ(routine.steps[0].note, "Use the spirit tree");
    EXPECT_EQ(routine.steps[2].itemsNote, "Ultracompost");
    EXPECT_EQ(routine.steps[2].locationHint, "North of the bank");
    EXPECT_NE(routine.steps[0].id, routine.steps[1].id);

    const PlayerGoal originalGoal = fireCape();
    const auto goalEnvelope = TemplateSharing::decode(TemplateSharing::exportGoal(originalGoal, exportMoment));
    const PlayerGoal goal = TemplateSharing::makeGoal("p-2", *goalEnvelope.goal, today);
    EXPECT_TRUE(isLowerCaseUuid(goal.id));
    EXPECT_EQ(goal.type, originalGoal.type);
    EXPECT_EQ(goal.title, originalGoal.title);
    EXPECT_EQ(goal.target, originalGoal.target);
    EXPECT_EQ(goal.state, GoalState::active);
    EXPECT_EQ(goal.sort, 0);
    // The moment passed in becomes the creation time; the sample's own dates in 2024 are not
    // carried over.
    EXPECT_EQ(goal.createdAt, today);
    EXPECT_EQ(goal.completedAt, std::nullopt);
    ASSERT_EQ(goal.milestones.size(), 2u);
    EXPECT_EQ(goal.milestones[0].title, "Reach wave 31");
    EXPECT_FALSE(goal.milestones[0].isDone);
    EXPECT_FALSE(goal.milestones[1].isDone);
}

TEST(TemplateSharingPreview, SummarisesEachKind) {
    const auto routine = TemplateSharing::decode(TemplateSharing::exportRoutine(herbRun(), exportMoment));
    EXPECT_EQ(TemplateSharing::preview(routine),
              (TemplateImportPreview{"Routine", "Herb run / Kräuter", "Weekly · 3 steps", 3}));

    // The preview works from the envelope, so changing a copy is enough and no file has to be
    // written. The detail uses the word steps for a count of one as well.
    OrvaneRSTemplateEnvelope single = routine;
    single.routine->steps.resize(1);
    single.routine->cadence = RoutineCadence::daily;
    EXPECT_EQ(TemplateSharing::preview(single).detail, "Daily · 1 steps");

    Json emptyGoal = validGoalFile();
    emptyGoal["goal"]["type"] = "custom";
    emptyGoal["goal"]["milestones"] = Json::array();
    EXPECT_EQ(TemplateSharing::preview(TemplateSharing::decode(dump(emptyGoal))),
              (TemplateImportPreview{"Goal", "Fire cape", "Custom · 0 milestones", 0}));

    // The routine is gone while the rest of the envelope stays. The preview then returns a
    // placeholder with the decoder's text for a missing definition instead of throwing.
    OrvaneRSTemplateEnvelope missing = routine;
    missing.routine.reset();
    EXPECT_EQ(TemplateSharing::preview(missing),
              (TemplateImportPreview{"Template", "Invalid template", missingText, 0}));
}

// Letters are lower-cased, and each run of characters other than ASCII letters and digits becomes
// one hyphen, with none left at either end. The two bytes of ä thus give the single hyphen in
// kr-uter. A name with nothing left falls back to template.
TEST(TemplateSharingFileName, SlugsTheSuggestedName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Herb run (Farming)", "herb-run-farming.orvaners-template.json"},
        {"  Zulrah -- Rotation 2  ", "zulrah-rotation-2.orvaners-template.json"},
        {"!!!", "template.orvaners-template.json"},
        {"Fire cape!", "fire-cape.orvaners-template.json"},
        {"", "template.orvaners-template.json"},
        {"Kräuter RUN", "kr-uter-run.orvaners-template.json"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(TemplateSharing::fileName(name), expected) << name;
    }
}

}  // namespace
}  // namespace orvane
