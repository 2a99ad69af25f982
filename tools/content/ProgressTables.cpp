// Quests, diaries, skills, training and money-making methods, farming.
#include <cmath>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "ContentNames.h"
#include "PackTables.h"
#include "QuestRequirementTables.h"
#include "TrainingMethodTables.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane::contentbuild {

namespace {

constexpr const char* wikiLicence = "CC BY-NC-SA 3.0 (Old School RuneScape Wiki)";
// The guides' own spelling of player-versus-monster combat.
constexpr const char* pvmCategory = "PvM";

// Works in two passes over the rows: the first gathers the slug of each quest so that the authored
// file can be checked against them, the second writes the quests. The check comes before the first
// insert, so an authored name the data set lacks throws before a quest row is written. Each row
// must have a name, and each skill requirement a skill and a level, as there is no default for
// them.
void buildQuests(PackBuilder& pack, const Json& quests, const Json& authoredRequirements) {
    auto supplements = readQuestRequirementSupplements(authoredRequirements);
    const auto renames = readPrerequisiteRenames(authoredRequirements);
    std::set<std::string> questSlugs;
    for (const Json& row : quests.at("rows")) {
        questSlugs.insert(slug(*text(row, "name")));
    }
    for (const auto& [name, supplement] : supplements) {
        // Every authored entry names a quest of the data set, and so does each quest it adds.
        std::vector<std::string> named{name};
        named.insert(named.end(), supplement.quests.begin(), supplement.quests.end());
        if (supplement.replacingQuests) {
            named.insert(named.end(), supplement.replacingQuests->begin(), supplement.replacingQuests->end());
        }
        for (const auto& quest : named) {
            if (!questSlugs.contains(slug(quest))) {
                throw std::runtime_error("quest-requirements.json names a quest the data set lacks: " + quest);
            }
        }
    }
    for (const Json& row : quests.at("rows")) {
        const std::string name = *text(row, "name");
        std::map<std::string, std::int64_t> skills;
        for (const Json& requirement : row.value("skill_requirements", Json::array())) {
            // Entries such as "Quest points" come back empty from hiscoreSkillName and are
            // dropped, so they never appear among the skill levels.
            if (const auto skill = hiscoreSkillName(*text(requirement, "skill"))) {
                // A skill seen for the first time starts at 0, so the highest level wins when one
                // is listed twice: 40 and 55 leave 55 in either order.
                skills[*skill] = std::max(skills[*skill], *integer(requirement, "level"));
            }
        }
        std::vector<std::string> prerequisites;
        for (const Json& quest : row.value("prereq_quests", Json::array())) {
            const std::string prerequisite = slug(quest.get<std::string>());
            // Renames are keyed by slug on both sides, so the lookup must use the slug and not the
            // name as the row spells it. A prerequisite without a rename is kept as it is.
            const auto renamed = renames.find(prerequisite);
            prerequisites.push_back(renamed != renames.end() ? renamed->second : prerequisite);
        }
        const std::string questSlug = slug(name);
        const auto supplement = supplements.find(name);
        // The pointer refers into the local supplements map and is only used during the call. Null
        // means the quest has no authored entry and keeps just what its row lists.
        const auto requirements = mergedQuestRequirements(
            skills, prerequisites, supplement != supplements.end() ? &supplement->second : nullptr);
        // A row without a members flag is stored as a members' quest, and one without quest points
        // as giving 0. A missing difficulty or length is stored as null instead, so it stays
        // distinguishable from a real value.
        pack.insert("quest", {{"slug", questSlug},
                              {"name", name},
                              {"members", std::int64_t{flag(row, "members", true) ? 1 : 0}},
                              {"difficulty", orNull(text(row, "difficulty"))},
                              {"length", orNull(text(row, "length_unverified"))},
                              {"quest_points", integer(row, "quest_points").value_or(0)},
                              {"requirements_json", json::dumpCompact(requirements.toJson())},
                              {"wiki_url", text(row, "wiki_url").value_or(wikiURL(name))}});
        pack.addSearchEntry("quest", questSlug, name);
    }
}

// "Completion of Rune Mysteries (unless …)" names a quest to complete; started or
// partial quests cannot be expressed as a completion and are left out.
std::optional<std::string> completedQuest(const std::string& requirement) {
    // The first group is lazy, so a closing parenthesised remark goes to the second group and not
    // into the name: "Completion of Rune Mysteries (unless …)" captures "Rune Mysteries". The
    // pattern is static because compiling a regex for each requirement would be costly.
    static const std::regex completion(R"(^Completion of (.+?)( \(.*\))?$)");
    std::smatch match;
    if (std::regex_match(requirement, match, completion)) {
        return slug(match[1].str());
    }
    return std::nullopt;
}

// The source has one record per task, not per diary. Each record makes sure its diary row is
// there, then adds a task row that points to it through diary_slug, with the skills and completed
// quests that this one task needs.
void buildDiaries(PackBuilder& pack, const Json& diaries) {
    for (const Json& row : diaries.at("records")) {
        const std::string region = *text(row, "diary_region");
        const std::string tier = *text(row, "tier");
        const std::string diarySlug = slug(region + " " + tier);
        // Tasks of the same region and tier share a slug. The first of them creates the diary and
        // its search entry; without this test the following ones would insert both again.
        if (!pack.exists("diary", "slug", diarySlug)) {
            pack.insert(
                "diary",
                {{"slug", diarySlug}, {"region", region}, {"tier", tier}, {"wiki_url", wikiURL(region + " Diary")}});
            pack.addSearchEntry("diary", diarySlug, region + " Diary (" + tier + ")");
        }
        std::map<std::string, std::int64_t> skills;
        std::vector<std::string> quests;
        const Json& requirements = row.at("requirements");
        for (const Json& requirement : requirements.value("skills", Json::array())) {
            const auto skill = hiscoreSkillName(text(requirement, "skill").value_or(""));
            const auto level = integer(requirement, "level");
            // A requirement without a level is left out, since there would be nothing to compare a
            // player's level with.
            if (skill && level) {
                skills[*skill] = std::max(skills[*skill], *level);
            }
        }
        for (const Json& quest : requirements.value("quests", Json::array())) {
            if (const auto questSlug = completedQuest(quest.get<std::string>())) {
                quests.push_back(*questSlug);
            }
        }
        const auto number = *integer(row, "task_number");
        // Task numbers are combined with the diary's slug because a number alone does not say
        // which diary it belongs to. The number also gives the sort order within the diary.
        pack.insert("diary_task", {{"id", diarySlug + "-" + std::to_string(number)},
                                   {"diary_slug", diarySlug},
                                   {"sort", number},
                                   {"description", *text(row, "task")},
                                   {"requirements_json", requirementsJSON(skills, quests)}});
    }
}

void buildSkillOrder(PackBuilder& pack, const Json& metrics) {
    for (const Json& metric : metrics) {
        // text() gives an optional, and an empty one never equals "skill", so a metric without a
        // type is passed over. "overall" is excluded by its slug because it is a total and not a
        // skill with a place in the order.
        if (text(metric, "type") == "skill" && text(metric, "slug") != "overall") {
            pack.insert("skill_order",
                        {{"position", *integer(metric, "hiscores_index")}, {"name", *text(metric, "hiscores_name")}});
        }
    }
}

// Whether a rate column of a guide's table gives the method's own skill: a
// total of two skills ("XP/h Total"), a second skill's share ("XP/h (AFK) /",
// "XP/h &") or a column named after another skill gives something else.
bool rateColumnCountsFor(const std::string& column, const std::string& skill, const std::set<std::string>& skills) {
    if (column.find("Total") != std::string::npos || column.ends_with("/") || column.ends_with("&")) {
        return false;
    }
    // Words are split at whitespace and compared whole, so a skill counts as named only when it
    // stands alone. With Cooking and Fishing among the skills, a column "Fishing XP/h" counts for
    // Fishing but not for Cooking, while plain "XP/h" counts for both.
    std::istringstream words(column);
    std::string word;
    while (words >> word) {
        if (word != skill && skills.contains(word)) {
            return false;
        }
    }
    return true;
}

// The guides give one rate per level and variant of a method; the method is
// listed once, its rates spanning them, from the lowest level any of them needs.
struct TrainingMethodRates {
    std::string skill;
    std::string name;
    std::string wikiURL;
    // The lowest level over the merged rows. A row without a level band counts as 0, which wins
    // the minimum, and buildTrainingMethods then writes no skill requirement.
    std::int64_t level = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// Reads the records twice: rateColumnCountsFor has to know the skill names of the whole file
// before it can tell whether a column belongs to another skill. The second pass merges the usable
// rows by skill and name, and the result keeps the order in which methods first appear.
std::vector<TrainingMethodRates> trainingMethodRates(const Json& training) {
    std::set<std::string> skills;
    for (const Json& row : training.at("records")) {
        if (const auto skill = text(row, "skill")) {
            skills.insert(*skill);
        }
    }
    std::vector<TrainingMethodRates> methods;
    // Holds positions in methods rather than pointers, because the vector may move its elements
    // when it grows.
    std::map<std::pair<std::string, std::string>, std::size_t> indexOf;
    for (const Json& row : training.at("records")) {
        // Rows without a whole-number rate are skipped here, which also makes the dereference of
        // the same value below valid.
        if (!row.contains("xp_hr") || !row.at("xp_hr").is_object() || !integer(row.at("xp_hr"), "value")) {
            continue;
        }
        const std::int64_t xpPerHour = *integer(row.at("xp_hr"), "value");
        const auto skill = hiscoreSkillName(text(row, "skill").value_or(""));
        const auto method = text(row, "method");
        const auto url = text(row, "_source_url");
        if (!skill || !method || !url || !rateColumnCountsFor(text(row, "xp_hr_column").value_or(""), *skill, skills)) {
            continue;
        }
        // A row without an account family belongs to "main" and keeps the plain method name.
        // Another family is added to the name in parentheses, which gives it an entry of its own,
        // so its rates never widen the range of the main method.
        const std::string family = text(row, "account_family").value_or("main");
        const std::string name = family == "main" ? *method : *method + " (" + family + ")";
        std::int64_t level = 0;
        // The first element of the band is taken as the level needed: a band of [40, 60] gives 40.
        // An absent or empty band leaves 0.
        if (row.contains("level_band") && row.at("level_band").is_array() && !row.at("level_band").empty()) {
            level = row.at("level_band").at(0).get<std::int64_t>();
        }
        // methods.size() is the position a new entry is about to take, so the map and the vector
        // agree only if push_back follows whenever the key was added. When the key exists already,
        // try_emplace leaves its position alone.
        const auto [at, added] = indexOf.try_emplace({*skill, name}, methods.size());
        if (added) {
            methods.push_back({*skill, name, *url, level, xpPerHour, xpPerHour});
            continue;
        }
        auto& rates = methods[at->second];
        // Two rows of one method, level 30 at 20000 and level 60 at 35000, end as level 30 with a
        // range of 20000 to 35000. The wiki URL stays that of the first row.
        rates.level = std::min(rates.level, level);
        rates.low = std::min(rates.low, xpPerHour);
        rates.high = std::max(rates.high, xpPerHour);
    }
    return methods;
}

// Turns each merged method into one row. The guides' rows are already reduced to a range by
// trainingMethodRates, so nothing is combined here; gp_per_xp is left null as these records are
// not read for a cost.
void buildTrainingMethods(PackBuilder& pack, const Json& training) {
    for (const auto& method : trainingMethodRates(training)) {
        std::map<std::string, std::int64_t> skills;
        // Level 0 stands for no known requirement, so the skills object stays empty instead of
        // asking for level 0.
        if (method.level > 0) {
            skills[method.skill] = method.level;
        }
        pack.insert("training_method",
                    {{"id", pack.uniqueKey("training_method", slug(method.skill + " " + method.name + " " +
                                                                   std::to_string(method.level)))},
                     {"skill", method.skill},
                     {"name", method.name},
                     {"xp_hr_low", method.low},
                     {"xp_hr_high", method.high},
                     {"gp_per_xp", nullptr},
                     {"requirements_json", requirementsJSON(skills, {})},
                     {"wiki_url", method.wikiURL},
                     {"unverified", std::int64_t{0}}});
    }
}

// Turns a constant's name into a label: "FRUIT_TREE" becomes "Fruit tree". Only the very first
// character keeps its case, so words after an underscore are lower case too. The parameter is a
// copy, which is edited in place and returned.
std::string displayCase(std::string constant) {
    bool start = true;
    for (char& c : constant) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF, which a plain char can hold.
        c = c == '_' ? ' ' : static_cast<char>(start ? c : std::tolower(static_cast<unsigned char>(c)));
        start = false;
    }
    return constant;
}

// Writes two independent tables, the patches with their places and the growth times of what is
// grown. The authored notes contribute only the pairs of region and patch type that are free of
// disease.
void buildFarming(PackBuilder& pack, const Json& patches, const Json& growth, const Json& farmingNotes) {
    std::set<std::pair<std::string, std::string>> diseaseFree;
    // Matched against the region and type exactly as the patch data spells them, before
    // displayCase changes the type. One pair covers all patches of that type in the region,
    // whatever their patch_name.
    for (const Json& patch : farmingNotes.at("disease_free")) {
        diseaseFree.emplace(*text(patch, "region"), *text(patch, "patch_type"));
    }
    for (const Json& patch : patches.at("patches")) {
        const std::string region = *text(patch, "region");
        const std::string type = *text(patch, "patch_type");
        const auto part = text(patch, "patch_name");
        // A region with several named parts needs the part in its label to tell them apart;
        // without a patch_name the region alone is the location.
        const std::string location = part ? region + " (" + *part + ")" : region;
        // Two patches of one type can share a location, so the slug made from both goes through
        // uniqueKey.
        pack.insert("farming_patch", {{"slug", pack.uniqueKey("farming_patch", slug(location + " " + type))},
                                      {"patch_type", displayCase(type)},
                                      {"location_name", location},
                                      {"teleport_note", ""},
                                      {"unlock_note", nullptr},
                                      {"disease_free", std::int64_t{diseaseFree.contains({region, type}) ? 1 : 0}}});
    }
    for (const Json& row : growth.at("rows")) {
        const std::string name = *text(row, "name");
        // Keyed by the slug of the enum constant, while the label and wiki link use the readable
        // name. Growth minutes that are missing are stored as null, not as 0, which would read as
        // growing at once.
        pack.insert("growth_time", {{"kind", slug(*text(row, "enum"))},
                                    {"label", name},
                                    {"minutes", orNull(integer(row, "growth_minutes"))},
                                    // Derived from growth ticks without the farming-tick alignment.
                                    {"verified", std::int64_t{0}},
                                    {"wiki_url", wikiURL(name)}});
    }
}

// Inserts the method and answers its slug, made unique within the table.
std::string insertMoneyMethod(PackBuilder& pack, const std::string& slugText, const std::string& name,
                              std::int64_t gpHr, const std::string& category, bool ironmanOk,
                              const std::string& requirements, const std::string& wiki, const Value& sources) {
    // Callers get this key back because it may differ from slugText once made unique, and a detail
    // row must carry the key that was really stored.
    std::string slugKey = pack.uniqueKey("money_method", slugText);
    // There is a single hourly figure, so low and high are the same. Intensity is not read from
    // the guides but follows from the category: "high" for PvM, "low" for anything else.
    pack.insert("money_method", {{"slug", slugKey},
                                 {"name", name},
                                 {"gp_hr_low", gpHr},
                                 {"gp_hr_high", gpHr},
                                 {"category", category},
                                 {"intensity", category == pvmCategory ? "high" : "low"},
                                 {"requirements_json", requirements},
                                 {"ironman_ok", std::int64_t{ironmanOk ? 1 : 0}},
                                 {"wiki_url", wiki},
                                 {"est_minutes", nullptr},
                                 {"sources_json", sources}});
    return slugKey;
}

// "80+" and 80 both read as 80.
std::optional<std::int64_t> levelOf(const Json& value) {
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Counts the leading digits only: "80+" has two, so "80" is parsed. A text that starts
        // with something else, such as "Level 80", has none and gives nothing, which also keeps an
        // empty string away from std::stoll.
        std::size_t digits = 0;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
            ++digits;
        }
        return digits == 0 ? std::nullopt : std::optional(std::stoll(text.substr(0, digits)));
    }
    return std::nullopt;
}

// The NPC names a boss's loot is recorded under, where they differ from the
// guide's boss name (a raid's chest, a group of kings, a misspelt case).
std::vector<std::string> lootNPCNames(const Json& npcNamesByBoss, const std::string& boss) {
    // An authored entry replaces the boss's name completely, so it has to list the name itself as
    // well if loot is also recorded under it.
    if (npcNamesByBoss.contains(boss)) {
        return npcNamesByBoss.at(boss).get<std::vector<std::string>>();
    }
    return {boss};
}

// Handles the two guides in turn; either may be absent. Both end in insertMoneyMethod, but their
// records differ in shape: the PvM guide lists skills as an array of objects, the ironman guide as
// an object from skill to level. Only PvM methods get loot NPC names and a detail row.
void buildMoneyMethods(PackBuilder& pack, const std::optional<Json>& pvm, const std::optional<Json>& ironman,
                       const Json& npcNamesByBoss) {
    if (pvm) {
        for (const Json& row : pvm->at("records")) {
            const auto gpHr = number(row, "gp_hr");
            // A method without an hourly figure would have nothing to store in the gp columns, so
            // it is left out completely.
            if (!gpHr) {
                continue;
            }
            std::map<std::string, std::int64_t> skills;
            for (const Json& requirement : row.at("requirements").value("skills", Json::array())) {
                const auto skill = hiscoreSkillName(text(requirement, "skill").value_or(""));
                const auto level = requirement.contains("level") ? levelOf(requirement.at("level")) : std::nullopt;
                if (skill && level) {
                    skills[*skill] = *level;
                }
            }
            std::vector<std::string> quests;
            for (const Json& quest : row.at("requirements").value("quests", Json::array())) {
                // Entries that are not plain strings are skipped, as get<std::string>() would
                // throw on them.
                if (quest.is_string()) {
                    quests.push_back(slug(quest.get<std::string>()));
                }
            }
            const std::string activity = *text(row, "activity");
            // A method counts as possible for ironmen only if the record says outright that it
            // does not need the Grand Exchange; a missing requires_ge is read as needing it. Rates
            // are rounded to the nearest whole number, with halves away from zero, so 1250.5 is
            // stored as 1251.
            const auto methodSlug = insertMoneyMethod(
                pack, slug(activity), activityName(activity), std::llround(*gpHr), pvmCategory,
                !flag(row, "requires_ge", true), requirementsJSON(skills, quests), wikiURL(*text(row, "method_page")),
                Json{{"npcNames", lootNPCNames(npcNamesByBoss, *text(row, "boss"))}}.dump());
            // Drops vary too much per kill for hourly items: the guide's band is the figure.
            pack.insert("money_method_detail",
                        {{"method_slug", methodSlug},
                         {"detail_kind", "band"},
                         {"variance_note",
                          "observation-pending: a guide figure from a price snapshot; drop luck swings any "
                          "one trip far from it."}});
        }
    }
    if (ironman) {
        for (const Json& row : ironman->at("records")) {
            const auto gpHr = number(row, "gp_hr");
            if (!gpHr) {
                continue;  // the guide gives no hourly rate for these
            }
            std::map<std::string, std::int64_t> skills;
            const Json& requirements = row.at("requirements");
            // The type is checked first because the loop below reads the keys as skill names,
            // which only an object has.
            if (requirements.contains("skills") && requirements.at("skills").is_object()) {
                for (const auto& [skill, level] : requirements.at("skills").items()) {
                    const auto name = hiscoreSkillName(skill);
                    // Both halves must be usable: a pseudo-skill has no name here, and a level
                    // text without leading digits has no number.
                    if (name && levelOf(level)) {
                        skills[*name] = *levelOf(level);
                    }
                }
            }
            std::vector<std::string> quests;
            for (const Json& quest : requirements.value("quests", Json::array())) {
                quests.push_back(slug(quest.get<std::string>()));
            }
            const std::string method = *text(row, "method");
            // The prefix keeps these slugs apart from those of PvM methods with the same name. All
            // rows link to the one guide they come from, and the null sources mark them as having
            // no loot names.
            insertMoneyMethod(pack, "ironman-" + slug(method), method, std::llround(*gpHr), "ironman", true,
                              requirementsJSON(skills, quests), wikiURL("Ironman money making guide"), nullptr);
        }
    }
}

}  // namespace

// Each table group depends on its own public data file and is skipped together with its
// attribution when that file is absent, so the pack credits only sources it was built from. Most
// authored files are loaded inside their group and are therefore needed only when the matching
// data is there.
void buildProgressTables(PackBuilder& pack, const SourceData& data, const AuthoredContent& content) {
    if (const auto quests = data.load("quest/quest_list_merged.json")) {
        buildQuests(pack, *quests, content.load("quest-requirements.json"));
        pack.attribute("quest", "RuneLite Quest enum, Quest Helper, OSRS Wiki quest requirements",
                       "BSD-2-Clause; " + std::string(wikiLicence), "2026-08-11",
                       "Quest lengths are low-confidence (jamescer/osrs-tools). Quest-point minimums and missing "
                       "requirements are authored (content/quest-requirements.json).");
    }
    if (const auto diaries = data.load("diary/planner_achievement_diaries.json")) {
        buildDiaries(pack, *diaries);
        pack.attribute("diary", "OSRS Wiki achievement diary pages (retrogramx/osrs-planner-tool)", wikiLicence,
                       "2026-06-17", "Started or partly completed quests are not listed as requirements.");
    }
    if (const auto metrics = data.load("hiscores/wom_metrics.json")) {
        buildSkillOrder(pack, *metrics);
        pack.attribute("skill_order", "wise-old-man metrics and hiscores fixtures", "MIT", "2026-07-29", "");
    }
    if (const auto training = data.load("training_method/planner_skills_training.json")) {
        buildTrainingMethods(pack, *training);
        buildAuthoredTrainingMethods(pack, content.load("training-methods.json"));
        pack.attribute("training_method", "OSRS Wiki training guides (retrogramx/osrs-planner-tool)", wikiLicence,
                       "2026-06-26",
                       "Rates are the guides' figures; the melee, Hitpoints and Farming methods are authored from "
                       "the wiki's training guides (content/training-methods.json); Sailing is absent.");
    }
    // Both files are loaded before the test because buildFarming needs them together: with only
    // one present, neither farming table is written.
    const auto patches = data.load("farming/runelite_farming_patches.json");
    const auto growth = data.load("farming/runelite_produce_growth.json");
    if (patches && growth) {
        buildFarming(pack, *patches, *growth, content.load("farming.json"));
        pack.attribute("farming_patch", "RuneLite time-tracking plugin (FarmingWorld, Produce)", "BSD-2-Clause",
                       "2025-11-18", "Teleport and unlock notes are not in the source and are left empty.");
    }
    const auto pvm = data.load("money_method/planner_bosses_pvm.json");
    const auto ironman = data.load("money_method/planner_ironman_money_making.json");
    // Loaded whether or not either guide is present, so this authored file and its npcNamesByBoss
    // member must exist even for a pack built without public data.
    buildMoneyMethods(pack, pvm, ironman, content.load("money-method-npcs.json").at("npcNamesByBoss"));
    if (pvm || ironman) {
        pack.attribute("money_method", "OSRS Wiki money making guides (retrogramx/osrs-planner-tool)", wikiLicence,
                       "2026-06-17", "Rates are price snapshots; ironman methods without an hourly rate are left out.");
    }
}

void buildXPTable(PackBuilder& pack) {
    // The game's formula: the XP for level L is floor(sum_{n<L} floor(n + 300 * 2^(n/7)) / 4).
    double points = 0;
    // The row is written before the level's own points are added, since the sum covers only the
    // levels below it. Level 1 therefore gets 0, level 2 floor(332 / 4) = 83 and level 3
    // floor((332 + 367) / 4) = 174.
    for (std::int64_t level = 1; level <= 126; ++level) {
        pack.insert("xp_table", {{"level", level}, {"xp", static_cast<std::int64_t>(std::floor(points / 4.0))}});
        // Each term is floored as it is added, but the division by 4 waits until a row is written.
        // Dividing term by term would lose fractions: level 4 is floor(1105 / 4) = 276, while 83 +
        // 91 + 101 gives 275.
        points += std::floor(static_cast<double>(level) + 300.0 * std::pow(2.0, static_cast<double>(level) / 7.0));
    }
}

}  // namespace orvane::contentbuild
