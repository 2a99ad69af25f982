// Content written for the application: templates, the boss ladder, readiness
// factors, notable unlocks and skilling money-making methods.
#include <stdexcept>

#include "ContentNames.h"
#include "PackTables.h"
#include "features/goals/GoalTemplateContentCheck.h"
#include "features/plans/RoutineTemplateContentCheck.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "records/content/ContentRequirements.h"
#include "records/money/MoneyMethodIOLine.h"

namespace orvane::contentbuild {

namespace {

// Turns the authored JSON files into pack rows, with one builder for each file and
// buildAuthoredTables running them all against a single PackBuilder. Mandatory fields are read
// with the json::require functions or `at`, while optional ones go through the two helpers here,
// so an absent field becomes NULL rather than an empty value. Position in the file carries
// meaning: sort numbers, and the ids built from them, come from the order of the JSON entries.
// Routine slugs, milestone ids, money requirements and money input and output lines are also
// checked during the build, and a violation stops it with an exception.
Value optionalText(const Json& object, const char* key) { return orNull(text(object, key)); }
Value optionalInteger(const Json& object, const char* key) { return orNull(integer(object, key)); }

// Writes each template and its steps as it reads them and gathers the slugs on the way, because
// the core-loop check after the loop needs the whole list. The growth times come from the same
// file but do not depend on any template.
void buildRoutineTemplates(PackBuilder& pack, const Json& file) {
    std::vector<std::string> slugs;
    for (const Json& routine : file.at("templates")) {
        const std::string slugText = json::requireString(routine, "slug");
        slugs.push_back(slugText);
        pack.insert("routine_template", {{"slug", slugText},
                                         {"title", json::requireString(routine, "title")},
                                         {"emoji", optionalText(routine, "emoji")},
                                         {"cadence", json::requireString(routine, "cadence")},
                                         {"weekly_reset_day", optionalInteger(routine, "weekly_reset_day")},
                                         {"description", json::requireString(routine, "description")},
                                         {"timer_kind", optionalText(routine, "timer_kind")},
                                         {"est_minutes", optionalInteger(routine, "est_minutes")}});
        // Restarts for each template and is incremented before use, so the steps are numbered 1,
        // 2, 3 in file order. Moving a step in the JSON therefore renumbers the ones around it.
        std::int64_t sort = 0;
        for (const Json& step : routine.at("steps")) {
            pack.insert("routine_template_step", {{"template_slug", slugText},
                                                  {"sort", ++sort},
                                                  {"title", json::requireString(step, "title")},
                                                  {"note", json::requireString(step, "note")},
                                                  {"items_note", optionalText(step, "items_note")},
                                                  {"location_hint", optionalText(step, "location_hint")},
                                                  {"requirement_note", optionalText(step, "requirement_note")}});
        }
    }
    // The application adds its core loop by these slugs; a pack without one
    // would leave the player a button that only reports an error.
    if (const auto missing = RoutineTemplateContentCheck::firstMissingCoreSlug(slugs)) {
        // The rows inserted above are not undone here. An exception that reaches main in
        // ContentBuild.cpp makes it delete the partial file, so the finished pack is not touched.
        throw std::runtime_error("routine-templates.json has no template \"" + *missing + "\"");
    }
    // The run timers of the core loop, timed in the game rather than derived from growth ticks.
    for (const Json& growth : file.value("growth_times", Json::array())) {
        // The growth_times key may be missing, in which case the loop runs over an empty array.
        // Each row written here is marked verified, so an entry belongs in this list only once its
        // minutes have been confirmed.
        const std::string label = json::requireString(growth, "label");
        pack.insert("growth_time", {{"kind", json::requireString(growth, "kind")},
                                    {"label", label},
                                    {"minutes", json::requireInt(growth, "minutes")},
                                    {"verified", std::int64_t{1}},
                                    {"wiki_url", wikiURL(json::requireString(growth, "wiki_page"))}});
    }
}

// Works in two passes: the first decodes every template into memory, the second inserts them. The
// duplicate check sits between the two because it has to compare the milestones of all templates,
// and so no goal row is written when ids clash.
void buildGoalTemplates(PackBuilder& pack, const Json& file) {
    std::vector<GameGoalTemplate> templates;
    // Holds the requirements of all milestones of all templates in one flat list, in reading
    // order. They travel beside the records because the last field of each milestone is left empty
    // below, and the second pass pairs them up again by position.
    std::vector<std::string> requirementTexts;
    for (const Json& goal : file.at("templates")) {
        // This reference points into the vector and is valid only until the next emplace_back, so
        // it must not be kept beyond this turn of the loop.
        GameGoalTemplate& record =
            templates.emplace_back(GameGoalTemplate{json::requireString(goal, "slug"),
                                                    json::requireString(goal, "name"),
                                                    json::requireString(goal, "description"),
                                                    wikiURL(json::requireString(goal, "wiki_page")),
                                                    {}});
        std::int64_t sort = 0;
        for (const Json& milestone : goal.at("milestones")) {
            ++sort;
            // The id is the template slug plus the position: the third milestone of a template
            // "first-boss" becomes "first-boss-3". Inserting a milestone in the middle shifts the
            // ids of those after it, so whatever is matched by id would then point at a different
            // milestone; adding at the end leaves the existing ids alone.
            record.milestones.push_back({record.slug + "-" + std::to_string(sort),
                                         record.slug,
                                         sort,
                                         json::requireString(milestone, "title"),
                                         json::requireString(milestone, "description"),
                                         {}});
            // Pushed exactly once per milestone, which the pairing in the second pass relies on.
            // The text is the authored JSON in compact form; unlike the money methods, it is not
            // decoded into ContentRequirements here.
            requirementTexts.push_back(json::dumpCompact(milestone.at("requirements")));
        }
    }
    // Milestones are matched by id alone, so no two may share one; a template
    // slug used twice would give both templates the same ids.
    if (const auto duplicates = GoalTemplateContentCheck::duplicateMilestoneIDs(templates); !duplicates.empty()) {
        // Reports the first clash only, so a file with several needs one build for each until they
        // are all gone.
        throw std::runtime_error(duplicates.front());
    }
    // Moves forward once per milestone in the nested loops below. Both passes visit templates and
    // milestones in the same order, so the texts line up and the iterator stops exactly at the
    // end. Sorting or skipping records between the passes would attach requirements to the wrong
    // milestones.
    auto requirementsJSON = requirementTexts.begin();
    for (const auto& record : templates) {
        pack.insert("goal_template", {{"slug", record.slug},
                                      {"name", record.name},
                                      {"description", record.description},
                                      {"wiki_url", record.wikiURL}});
        for (const auto& milestone : record.milestones) {
            pack.insert("goal_template_milestone", {{"id", milestone.id},
                                                    {"template_slug", milestone.templateSlug},
                                                    {"sort", milestone.sort},
                                                    {"title", milestone.title},
                                                    {"description", milestone.description},
                                                    {"requirements_json", *requirementsJSON++}});
        }
    }
}

// The order of the steps in the file is the order of the ladder, numbered from 1.
void buildLadder(PackBuilder& pack, const Json& file) {
    std::int64_t sort = 0;
    for (const Json& step : file.at("steps")) {
        pack.insert("ladder_step", {{"sort", ++sort},
                                    {"boss_slug", json::requireString(step, "boss_slug")},
                                    {"why", json::requireString(step, "why")},
                                    {"wiki_url", wikiURL(json::requireString(step, "wiki_page"))}});
    }
}

// Numbers the factors separately for each boss, so one boss's entries need not stand together in
// the file.
void buildReadinessFactors(PackBuilder& pack, const Json& file) {
    std::map<std::string, std::int64_t> sortOfBoss;
    for (const Json& factor : file.at("factors")) {
        const std::string boss = json::requireString(factor, "boss_slug");
        // The map creates a missing boss with 0, so its first factor gets 1. Factors listed for
        // zulrah, vorkath and zulrah again get the ids zulrah-1, vorkath-1 and zulrah-2.
        const std::int64_t sort = ++sortOfBoss[boss];
        pack.insert("boss_readiness_factor", {{"id", boss + "-" + std::to_string(sort)},
                                              {"boss_slug", boss},
                                              {"sort", sort},
                                              {"kind", json::requireString(factor, "kind")},
                                              {"label", json::requireString(factor, "label")},
                                              {"weight", json::requireInt(factor, "weight")},
                                              {"skill", optionalText(factor, "skill")},
                                              {"level", optionalInteger(factor, "level")},
                                              {"unlock_slug", optionalText(factor, "unlock_slug")},
                                              {"item_slug", optionalText(factor, "item_slug")},
                                              {"predecessor_slug", optionalText(factor, "predecessor_slug")},
                                              {"min_kc", optionalInteger(factor, "min_kc")}});
    }
}

void buildUnlockThresholds(PackBuilder& pack, const Json& file) {
    for (const Json& unlock : file.at("unlocks")) {
        const std::string skill = json::requireString(unlock, "skill");
        const std::int64_t level = json::requireInt(unlock, "level");
        const std::string name = json::requireString(unlock, "unlock_name");
        // The id is the slug of skill, level and name together, for example of "Mining 60 Mining
        // Guild". With the level in it, the same name can be listed at two levels of one skill; an
        // entry that repeats all three parts would produce the same id twice.
        pack.insert("unlock_threshold", {{"id", slug(skill + " " + std::to_string(level) + " " + name)},
                                         {"skill", skill},
                                         {"level", level},
                                         {"unlock_name", name},
                                         {"note", optionalText(unlock, "note")}});
    }
}

// A JSON list or object column as compact text; absent stays NULL.
Value moneyDetailColumn(const Json& detail, const char* key) {
    // `contains` is also true for a key whose value is null, and that would be stored as the text
    // "null". To get a NULL column, the key has to be left out.
    return detail.contains(key) ? Value(json::dumpCompact(detail.at(key))) : Value(nullptr);
}

// Writes one money_method row for each method and a money_method_detail row only for those that
// have a "detail" object. Decoding comes before the inserts of the same method, so a bad
// requirement stops the build before its row is written.
void buildSkillingMoneyMethods(PackBuilder& pack, const Json& file) {
    for (const Json& method : file.at("methods")) {
        const std::string slugText = json::requireString(method, "slug");
        // Checked here so a malformed authored requirement fails the build, not the app.
        const auto requirements = ContentRequirements::fromJson(method.at("requirements"));
        // Both inserts below use the key the pack hands back, not the authored slug. Should the
        // two differ, a detail row written with the authored slug would no longer belong to its
        // method.
        const std::string slugKey = pack.uniqueKey("money_method", slugText);
        // requirements_json is written from the decoded object rather than copied from the file,
        // so it has the form that ContentRequirements itself produces.
        pack.insert("money_method", {{"slug", slugKey},
                                     {"name", json::requireString(method, "name")},
                                     {"gp_hr_low", json::requireInt(method, "gp_hr_low")},
                                     {"gp_hr_high", json::requireInt(method, "gp_hr_high")},
                                     {"category", json::requireString(method, "category")},
                                     {"intensity", json::requireString(method, "intensity")},
                                     {"requirements_json", json::dumpCompact(requirements.toJson())},
                                     {"ironman_ok", std::int64_t{json::requireBool(method, "ironman_ok") ? 1 : 0}},
                                     {"wiki_url", wikiURL(json::requireString(method, "wiki_page"))},
                                     {"est_minutes", optionalInteger(method, "est_minutes")},
                                     {"sources_json", nullptr}});
        if (!method.contains("detail")) {
            continue;
        }
        const Json& detail = method.at("detail");
        // Decoded the way the reader will, so a bad line fails the build.
        for (const char* lines : {"inputs", "outputs"}) {
            for (const Json& line : detail.value(lines, Json::array())) {
                // The decoded line is dropped, as only the exception for a bad one matters; the
                // columns below store the authored JSON. A missing list counts as empty and
                // passes. The steps and xp values are not decoded here.
                MoneyMethodIOLine::fromJson(line);
            }
        }
        pack.insert("money_method_detail", {{"method_slug", slugKey},
                                            {"detail_kind", json::requireString(detail, "kind")},
                                            {"steps_json", moneyDetailColumn(detail, "steps")},
                                            {"inputs_json", moneyDetailColumn(detail, "inputs")},
                                            {"outputs_json", moneyDetailColumn(detail, "outputs")},
                                            {"xp_json", moneyDetailColumn(detail, "xp")},
                                            {"variance_note", optionalText(detail, "variance_note")},
                                            {"wiki_section_anchor", optionalText(detail, "wiki_section_anchor")}});
    }
}

}  // namespace

// The builders use what `load` returns without testing for absence, so all six files are treated
// as required. BossTables.cpp differs here, as its public data files may be missing.
void buildAuthoredTables(PackBuilder& pack, const AuthoredContent& content) {
    buildRoutineTemplates(pack, content.load("routine-templates.json"));
    buildGoalTemplates(pack, content.load("goal-templates.json"));
    buildLadder(pack, content.load("boss-ladder.json"));
    buildReadinessFactors(pack, content.load("boss-readiness.json"));
    buildUnlockThresholds(pack, content.load("unlock-thresholds.json"));
    buildSkillingMoneyMethods(pack, content.load("money-methods.json"));
    // One attribution covers the rows of all six files.
    pack.attribute("authored", "Orvane RS content team", "same terms as the application", "",
                   "Templates, the boss ladder, readiness factors, notable unlocks and skilling money methods.");
}

}  // namespace orvane::contentbuild
