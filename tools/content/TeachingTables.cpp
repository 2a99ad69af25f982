// Clue steps, slayer masters and tasks with their authored advice, and the authored guides.
#include <stdexcept>

#include "ContentNames.h"
#include "PackTables.h"
#include "TeachingContentRules.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane::contentbuild {

namespace {

// The kind is what the pack row stores; the guide page belongs to the source's own step type. A
// cipher is therefore filed as an anagram but still links to the page on ciphers.
struct ClueKind {
    const char* kind;
    const char* guidePage;
};

// The reader knows four kinds; the other step types are filed under the one they play like:
// ciphers are decoded like anagrams, maps, hot-cold and fairy-ring steps lead to a spot like
// coordinates, and skill, music and bard challenges are riddles like cryptic clues.
std::optional<ClueKind> clueKind(const std::string& type) {
    static const std::map<std::string, ClueKind> kinds = {
        {"anagram", {"anagram", "Treasure Trails/Guide/Anagrams"}},
        {"cipher", {"anagram", "Treasure Trails/Guide/Ciphers"}},
        {"cryptic", {"cryptic", "Treasure Trails/Guide/Cryptic clues"}},
        {"skill_challenge", {"cryptic", "Treasure Trails/Guide/Challenge scrolls"}},
        {"music", {"cryptic", "Treasure Trails/Guide/Music"}},
        {"falo_the_bard", {"cryptic", "Falo the Bard"}},
        {"coordinate", {"coordinate", "Treasure Trails/Guide/Coordinates"}},
        {"map", {"coordinate", "Treasure Trails/Guide/Maps"}},
        {"hot_cold", {"coordinate", "Treasure Trails/Guide/Hot Cold"}},
        {"fairy_ring", {"coordinate", "Treasure Trails/Guide/Fairy rings"}},
        {"emote", {"emote", "Treasure Trails/Guide/Emotes"}},
    };
    // An unlisted type gives no value, and buildClueSteps then leaves the step out instead of
    // guessing a kind.
    const auto found = kinds.find(type);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

// The step's tile as "x, y, plane", used when no place is named. Without a location object the
// text is empty; a coordinate that cannot be read becomes 0, so x 3200 and y 3201 alone give
// "3200, 3201, 0".
std::string tileText(const Json& row) {
    if (!row.contains("location") || !row.at("location").is_object()) {
        return "";
    }
    const Json& tile = row.at("location");
    return std::to_string(integer(tile, "x").value_or(0)) + ", " + std::to_string(integer(tile, "y").value_or(0)) +
           ", " + std::to_string(integer(tile, "plane").value_or(0));
}

// The keys are in order of preference: the first one with a text value wins, and the result is
// empty when none has one.
std::string firstOf(const Json& row, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const auto value = text(row, key)) {
            return *value;
        }
    }
    return "";
}

// Who or where solves the step. An "answer" beside them is the reply to the
// NPC's challenge question ("48" for the Oracle), so it follows, labelled; it
// stands alone only for a step that names nothing else.
std::string clueSolution(const Json& row) {
    const std::string solver = firstOf(row, {"solution", "npc", "directions", "song"});
    const auto answer = text(row, "answer");
    if (!answer) {
        return solver;
    }
    if (solver.empty()) {
        // A question in the row shows that the lone answer is a reply, so it gets the label;
        // otherwise the answer is itself the solution and stays bare.
        return row.contains("question") ? "Challenge answer: " + *answer : *answer;
    }
    return solver + " (challenge answer: " + *answer + ")";
}

// Writes one clue_step row for each source step that has a known type and a tier. The clue_type
// text must be present, because it is dereferenced before those two checks.
void buildClueSteps(PackBuilder& pack, const Json& steps) {
    std::size_t index = 0;
    for (const Json& row : steps.at("rows")) {
        // Counted before the skip below, so ids follow the position in the source. If the first
        // two rows are left out, an anagram in third place is still "anagram-3"; adding a row to
        // the source shifts the ids after it.
        ++index;
        const std::string type = *text(row, "clue_type");
        const auto kind = clueKind(type);
        const auto tier = text(row, "tier");
        if (!kind || !tier) {
            continue;  // a step without a tier cannot be filed
        }
        Json requirements = Json::array();
        // The source gives requirements as a list, as a single text or both. They end up in one
        // array, the list's entries first, and as an empty array when there are none.
        for (const Json& item : row.value("item_requirements", Json::array())) {
            requirements.push_back(item);
        }
        if (const auto item = text(row, "item_requirement")) {
            requirements.push_back(*item);
        }
        const std::string location = firstOf(row, {"area", "challenger"});
        // The id is built from the source type and not from the filed kind: a cipher in seventh
        // place has the id "cipher-7" and the kind "anagram". The requirements are labels, so no
        // item slugs are derived from them.
        pack.insert("clue_step", {{"id", type + "-" + std::to_string(index)},
                                  {"kind", kind->kind},
                                  {"tier", *tier},
                                  {"clue_text", firstOf(row, {"text", "directions", "song", "question"})},
                                  {"solution", clueSolution(row)},
                                  {"location", location.empty() ? tileText(row) : location},
                                  {"requirements_json", requirements.dump()},
                                  {"item_slugs_json", "[]"},
                                  {"source_url", wikiURL(kind->guidePage)}});
    }
}

// Joins what a master asks for in a fixed order: combat, slayer, quests. Combat 100 and slayer 50
// give "Combat level 100; Slayer 50"; a master that asks for nothing gives "None".
std::string masterRequirement(const Json& requirements) {
    std::vector<std::string> parts;
    if (const auto combat = integer(requirements, "combatLevel")) {
        parts.push_back("Combat level " + std::to_string(*combat));
    }
    if (const auto slayer = integer(requirements, "slayerLevel")) {
        parts.push_back("Slayer " + std::to_string(*slayer));
    }
    for (const Json& quest : requirements.value("quests", Json::array())) {
        parts.push_back("Quest: " + quest.get<std::string>());
    }
    std::string text = parts.empty() ? "None" : parts.front();
    // Starts at the second part because the first already opens the text, which keeps separators
    // between parts.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        text += "; " + parts[i];
    }
    return text;
}

// Task names differ between sources in plural only ("Adamant dragon", "Adamant dragons").
std::string taskKey(const std::string& name) {
    // This key joins the two task sources and the authored advice, and becomes the id in the pack.
    // Advice ids are compared with it as written, so they must already be in this form, without a
    // final "s". A change here renames shipped ids and orphans advice.
    std::string key = slug(name);
    // A loop, not a single cut: a slug ending in "ss" loses both letters.
    while (!key.empty() && key.back() == 's') {
        key.pop_back();
    }
    return key;
}

// One task while the sources are being merged. The weights are keyed by master slug, and level 1
// stands for no slayer requirement.
struct SlayerTask {
    std::string name;
    std::int64_t slayerLevel = 1;
    std::map<std::string, std::int64_t> weights;
};

// The authored advice of one task, checked as the reader will decode it.
struct SlayerAdvice {
    GameSlayerTaskScores scores;
    GameSlayerTaskBecause because;
};

// Ends the pack build with a message that names the entry at fault. Since it does not return, code
// after a refusal may rely on the condition that was checked.
[[noreturn]] void refuse(const std::string& problem) { throw std::runtime_error(problem); }

// Every authored file says where its words come from.
void requireAuthoredProvenance(const Json& file, const std::string& name) {
    const Json* checked = json::member(file, "checked_in_game");
    // The flag must be there even when nothing was checked: false, true or a text passes, while a
    // missing member, null or a number is refused.
    if (json::optionalString(file, "provenance") != "authored" || !checked ||
        !(checked->is_boolean() || checked->is_string())) {
        refuse(name + ": needs \"provenance\": \"authored\" and \"checked_in_game\" (false or the date)");
    }
}

// Decodes the advice file into a map by task id. A later entry with the same id replaces the
// earlier one. Score ranges and empty reasons are checked in buildSlayer, once the task is known
// to ship.
std::map<std::string, SlayerAdvice> slayerAdvice(const Json& file) {
    requireAuthoredProvenance(file, "slayer-advice.json");
    std::map<std::string, SlayerAdvice> advice;
    for (const Json& entry : file.at("tasks")) {
        // Read before the try block because the handler needs the id for its message.
        const std::string id = json::requireString(entry, "task");
        try {
            advice[id] = {GameSlayerTaskScores::fromJson(json::requireMember(entry, "scores")),
                          GameSlayerTaskBecause::fromJson(json::requireMember(entry, "because"))};
        } catch (const JsonDecodingError& error) {
            refuse("slayer task " + id + ": advice does not decode (" + error.what() + ")");
        }
    }
    return advice;
}

// Writes the masters, merges both task sources by taskKey, then writes the tasks with their advice
// and weights. The older complete tables go in first so that the current source can override them.
// The advice is taken by value because entries are erased as they are used, and whatever is left
// at the end is stale.
void buildSlayer(PackBuilder& pack, const Json& current, const std::optional<Json>& complete,
                 std::map<std::string, SlayerAdvice> advice) {
    for (const Json& master : current.at("masters")) {
        const std::string name = *text(master, "name");
        pack.insert("slayer_master", {{"slug", *text(master, "masterId")},
                                      {"name", name},
                                      {"requirement", masterRequirement(master.at("requirements"))},
                                      {"source_url", wikiURL(name)}});
    }
    std::map<std::string, SlayerTask> tasks;
    // The complete tables are from 2021; weights of the current source replace them task by task.
    if (complete) {
        // Translates the master names of the complete tables into slugs; masters not listed are
        // skipped. The slugs must match the keys of weightByMaster, or a current weight would sit
        // beside the old one instead of replacing it.
        static const std::map<std::string, std::string> masterIDs = {
            {"Turael", "turael"},   {"Mazchna", "mazchna"}, {"Vannaka", "vannaka"},     {"Chaelder", "chaeldar"},
            {"Duradel", "duradel"}, {"Nieve", "nieve"},     {"Krystilia", "krystilia"}, {"Konar quo Maten", "konar"}};
        for (const auto& [masterName, table] : complete->items()) {
            const auto id = masterIDs.find(masterName);
            if (id == masterIDs.end()) {
                continue;
            }
            for (const Json& assignment : table.at("assignments")) {
                const std::string name = *text(assignment, "name");
                // Several masters assign the same task, so an existing entry is reused: it keeps
                // its first name and gathers one weight per master.
                auto& task = tasks.try_emplace(taskKey(name), SlayerTask{name, 1, {}}).first->second;
                if (assignment.contains("unlockRequirements") && assignment.at("unlockRequirements").is_object()) {
                    // Masters can state different levels for one task, and the highest wins: 1
                    // followed by 75 gives 75, and so does 75 followed by 1.
                    task.slayerLevel =
                        std::max(task.slayerLevel, integer(assignment.at("unlockRequirements"), "slayer").value_or(1));
                }
                task.weights[id->second] = integer(assignment, "weight").value_or(0);
            }
        }
    }
    for (const Json& row : current.at("tasks")) {
        const std::string name = *text(row, "name");
        // Finds the task the complete tables created under this key, or adds it when they lack it
        // or were not loaded.
        auto& task = tasks.try_emplace(taskKey(name), SlayerTask{name, 1, {}}).first->second;
        // The current spelling wins, singular or plural, and also decides the wiki link written
        // below.
        task.name = name;
        // Unlike the merge above, a current level replaces the older one even when it is lower;
        // without one the older level stays.
        task.slayerLevel = integer(row, "slayerLevel").value_or(task.slayerLevel);
        for (const auto& [master, weight] : row.at("weightByMaster").items()) {
            // Overrides master by master. With an old weight of 8, a current 7 gives 7, while a
            // value that is not a whole number leaves 8; masters the current row does not mention
            // keep their old weight too.
            if (weight.is_number_integer()) {
                task.weights[master] = weight.get<std::int64_t>();
            }
        }
    }
    for (const auto& [key, task] : tasks) {
        const auto found = advice.find(key);
        // A task from either source needs advice, so a task new to the data stops the build until
        // someone writes it.
        if (found == advice.end()) {
            refuse("slayer task " + key + ": no advice in slayer-advice.json");
        }
        // A partial record: slayerAdviceProblems reads the id, scores and reasons, so the other
        // fields keep their defaults.
        GameSlayerTask shipped;
        shipped.id = key;
        shipped.scores = found->second.scores;
        shipped.because = found->second.because;
        if (const auto problems = TeachingContentRules::slayerAdviceProblems(shipped); !problems.empty()) {
            // Stops at the first problem; the rest show up on the next run.
            refuse(problems.front());
        }
        pack.insert("slayer_task", {{"id", key},
                                    {"name", task.name},
                                    {"slayer_level", task.slayerLevel},
                                    {"scores_json", json::dumpCompact(found->second.scores.toJson())},
                                    {"because_json", json::dumpCompact(found->second.because.toJson())},
                                    {"source_url", wikiURL("Slayer task/" + task.name)}});
        // Marks the advice as used. This has to come after the insert above, which still reads
        // through the iterator that erasing invalidates.
        advice.erase(found);
        for (const auto& [master, weight] : task.weights) {
            pack.insert("slayer_task_master",
                        {{"task_id", key}, {"master_slug", master}, {"assignment_weight", weight}});
        }
    }
    // Advice for a task the sources no longer list is stale, not harmless.
    if (!advice.empty()) {
        refuse("slayer task " + advice.begin()->first + ": advice for a task the pack does not ship");
    }
}

// Reads a required list of texts. Its callers run inside the try block of authoredGuide, so a
// JsonDecodingError raised here is reported with the guide's id.
std::vector<std::string> stringList(const Json& guide, const char* key) {
    std::vector<std::string> values;
    for (const Json& value : json::requireArray(json::requireMember(guide, key), key)) {
        values.push_back(json::asString(value, key));
    }
    return values;
}

// The body is written as paragraphs; the closing line is added here so no guide lacks it.
std::string guideBody(const Json& guide) {
    // A blank line follows each paragraph, so two paragraphs give the first, a blank line, the
    // second, a blank line and the closing line. Nothing may be added after that line, since
    // guideShapeProblems expects the body to end with it.
    std::string body;
    for (const auto& paragraph : stringList(guide, "body")) {
        body += paragraph + "\n\n";
    }
    return body + kGuideBodyClosing;
}

GameGuide authoredGuide(const Json& entry) {
    GameGuide guide;
    // Read outside the try block because the handler below names the guide by this id.
    guide.id = json::requireString(entry, "id");
    try {
        guide.bossSlug = json::requireString(entry, "boss_slug");
        guide.title = json::requireString(entry, "title");
        guide.summary = json::requireString(entry, "summary");
        guide.body = guideBody(entry);
        guide.wikiURL = wikiURL(json::requireString(entry, "wiki_page"));
        guide.fiveThings = stringList(entry, "five_things");
        guide.mistakes = stringList(entry, "mistakes");
        for (const Json& line : json::requireArray(json::requireMember(entry, "checklist"), "checklist")) {
            guide.checklist.push_back(GameGuideChecklistItem::fromJson(line));
        }
        for (const Json& tier : json::requireArray(json::requireMember(entry, "gear_tiers"), "gear_tiers")) {
            guide.gearTiers.push_back(GameGuideGearTier::fromJson(tier));
        }
        for (const Json& slot : json::requireArray(json::requireMember(entry, "inventory"), "inventory")) {
            // A null keeps its place as an empty slot, so the slots after it do not move up.
            guide.inventory.push_back(slot.is_null() ? std::nullopt : std::optional(json::asString(slot, "inventory")));
        }
    } catch (const JsonDecodingError& error) {
        refuse("guide " + guide.id + ": does not decode (" + error.what() + ")");
    }
    return guide;
}

Json listJson(const std::vector<std::string>& values) { return Json(values); }

// Decodes, checks and writes the guides one at a time, refusing at the first problem of a guide.
// The check here covers shape; whether the named bosses, items and quests exist is a matter for
// guideReferenceProblems, which needs the keys of a pack.
void buildGuides(PackBuilder& pack, const Json& file) {
    requireAuthoredProvenance(file, "guides.json");
    for (const Json& entry : file.at("guides")) {
        const GameGuide guide = authoredGuide(entry);
        if (const auto problems = TeachingContentRules::guideShapeProblems(guide); !problems.empty()) {
            refuse(problems.front());
        }
        Json checklist = Json::array();
        for (const auto& line : guide.checklist) {
            checklist.push_back(line.toJson());
        }
        Json tiers = Json::array();
        for (const auto& tier : guide.gearTiers) {
            tiers.push_back(tier.toJson());
        }
        Json inventory = Json::array();
        for (const auto& slot : guide.inventory) {
            // Writes empty slots back as null, so the stored list has the same length and
            // positions as the authored one.
            inventory.push_back(slot ? Json(*slot) : Json(nullptr));
        }
        pack.insert("guide", {{"id", pack.uniqueKey("guide", guide.id)},
                              {"boss_slug", guide.bossSlug},
                              {"title", guide.title},
                              {"summary", guide.summary},
                              {"body", guide.body},
                              {"wiki_url", guide.wikiURL},
                              {"five_things_json", json::dumpCompact(listJson(guide.fiveThings))},
                              {"mistakes_json", json::dumpCompact(listJson(guide.mistakes))},
                              {"checklist_json", json::dumpCompact(checklist)},
                              {"gear_tiers_json", json::dumpCompact(tiers)},
                              {"inventory_json", json::dumpCompact(inventory)}});
    }
}

}  // namespace

// Builds the clue and slayer tables when their source data loads, and the guides in either case,
// since those rest on authored content alone. Each attribution sits beside the build it describes,
// so a skipped source is not credited.
void buildTeachingTables(PackBuilder& pack, const SourceData& data, const AuthoredContent& content) {
    if (const auto steps = data.load("clue/runelite_clue_steps.json")) {
        buildClueSteps(pack, *steps);
        pack.attribute("clue_step", "RuneLite clue-scroll plugin", "BSD-2-Clause", "2026-08-06",
                       "Steps without a tier are left out; item requirements are labels, not items.");
    }
    if (const auto current = data.load("slayer/aio_slayer_masters_and_tasks_partial.json")) {
        // The complete tables are optional: without them the tasks come from the current source
        // alone. The advice file is loaded inside this branch, because with no tasks to ship its
        // entries would all be refused as stale.
        buildSlayer(pack, *current, data.load("slayer/jamescer_slayerData.json"),
                    slayerAdvice(content.load("slayer-advice.json")));
        pack.attribute("slayer", "danieljglover/AIO-Slayer-Assistant (masters; 15 current tasks)",
                       "BSD-2-Clause; " + std::string("CC BY-NC-SA 3.0 (Old School RuneScape Wiki)"), "2026-09-08",
                       "Other task weights come from jamescer/osrs-tools (Apache-2.0/MIT), data of 2021: newer tasks "
                       "and masters' changes since then are missing.");
        pack.attribute("slayer_task_advice", "Orvane RS editorial content, written from general game knowledge",
                       "same terms as the application", "",
                       "Scores (0-100) and reasons of every task; not yet checked in game.");
    }
    buildGuides(pack, content.load("guides.json"));
    pack.attribute("guide", "Orvane RS editorial content, written from general game knowledge",
                   "same terms as the application", "", "Boss guides; not yet checked in game.");
}

}  // namespace orvane::contentbuild
