/*
 * Checks the routine templates twice over: through the content pack builder and through
 * RoutineTemplateContentCheck directly. The build tests write game.db into a temporary folder,
 * then either read it back through SQLiteGameDatabase and expect no problems, or expect the build
 * to throw. The last test skips the database and hands small in-memory lists of templates and
 * growth times to the same check, so each rule is seen alone. Problems come back as a list of
 * texts, where an empty list means the templates pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "PackBuild.h"
#include "features/plans/RoutineTemplateContentCheck.h"
#include "foundation/Json.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(RoutineTemplateContent, TheBundledTemplatesCarryTheCoreLoopAndItsTimers) {
    testing::TempDirectory folder;
    contentbuild::buildContentPack(std::nullopt, testing::contentFolder(), folder / "game.db");
    // The database is opened only after the build has returned, since the build is what creates
    // the file.
    const SQLiteGameDatabase db(folder / "game.db", SQLiteGameDatabase::supportedSchemaVersion);
    EXPECT_THAT(RoutineTemplateContentCheck::problems(db.fetchRoutineTemplates(), db.fetchGrowthTimes()), IsEmpty());
}

TEST(RoutineTemplateContent, TheBuildRefusesAPackWithoutACoreTemplate) {
    testing::TempDirectory folder;
    // Works on a copy, so the edit below leaves the shared content folder as it was. Without the
    // recursive option only the files directly in that folder are copied.
    std::filesystem::copy(testing::contentFolder(), folder / "content");
    const auto file = folder / "content" / "routine-templates.json";
    auto routines = Json::parse(std::ifstream(file));
    auto& templates = routines.at("templates");
    // remove_if only moves the kept templates forward; erase then drops the leftover tail, so both
    // calls are needed.
    templates.erase(
        std::remove_if(templates.begin(), templates.end(), [](const Json& t) { return t.at("slug") == "dailies"; }),
        templates.end());
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the build reads it.
    std::ofstream(file, std::ios::trunc) << routines.dump();
    try {
        contentbuild::buildContentPack(std::nullopt, folder / "content", folder / "game.db");
        FAIL() << "the build accepted a pack without the dailies";
    } catch (const std::runtime_error& error) {
        // The quotes are part of the match: the message has to name the slug in quotes, not just
        // contain the word.
        EXPECT_THAT(error.what(), HasSubstr("\"dailies\""));
    }
}

TEST(RoutineTemplateContent, TimedRunsNeedAVerifiedGrowthTimeWithMinutes) {
    const auto routine = [](std::string slug, std::optional<std::string> timerKind) {
        GameRoutineTemplate made;
        made.slug = std::move(slug);
        made.timerKind = std::move(timerKind);
        return made;
    };
    const auto growth = [](std::string kind, std::optional<std::int64_t> minutes, bool verified) {
        return GameGrowthTime{
            .kind = std::move(kind), .label = "Growth", .minutes = minutes, .isVerified = verified, .wikiURL = ""};
    };
    // One usable time and two that each break a single condition: "guess" has minutes but is not
    // verified, "unsized" is verified but has no minutes.
    const std::vector<GameGrowthTime> times = {growth("herb", 80, true), growth("guess", 50, false),
                                               growth("unsized", std::nullopt, true)};
    struct Case {
        const char* name;
        std::optional<std::string> birdhouseKind;
        const char* problem;
    };
    const Case cases[] = {
        {"no timer kind", std::nullopt, "\"birdhouse-run\" has no timer kind"},
        {"an unverified time", "guess", "\"birdhouse-run\" names timer kind \"guess\""},
        {"a time without minutes", "unsized", "\"birdhouse-run\" names timer kind \"unsized\""},
        {"an unknown kind", "bird", "\"birdhouse-run\" names timer kind \"bird\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only birdhouse-run varies. The other core slugs are present and herb-run names the
        // usable 80-minute time, so exactly one problem is left for each case.
        const std::vector<GameRoutineTemplate> templates = {
            routine("herb-run", "herb"), routine("birdhouse-run", c.birdhouseKind), routine("dailies", std::nullopt),
            routine("tears-of-guthix", std::nullopt)};
        EXPECT_THAT(RoutineTemplateContentCheck::problems(templates, times), ElementsAre(HasSubstr(c.problem)));
        // Without the growth times only the core slugs are judged.
        EXPECT_THAT(RoutineTemplateContentCheck::problems(templates, std::nullopt), IsEmpty());
    }
    // ElementsAre checks count and order: with herb-run alone in the list, the three other core
    // slugs are reported as missing, in this order.
    EXPECT_THAT(RoutineTemplateContentCheck::problems({routine("herb-run", "herb")}, times),
                ElementsAre(HasSubstr("\"birdhouse-run\" is missing"), HasSubstr("\"dailies\" is missing"),
                            HasSubstr("\"tears-of-guthix\" is missing")));
}

}  // namespace
}  // namespace orvane
