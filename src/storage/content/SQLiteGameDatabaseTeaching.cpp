// Teaching content: guides, clue steps and slayer masters and tasks.
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/content/ContentJsonColumns.h"
#include "storage/content/ContentQuery.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

namespace {

// Decodes one JSON column with the decoder it is given. Table and key serve only to build the
// error, which then names the row at fault, so a mapper has to read its id before its first call
// here.
template <typename Decode>
auto teachingJSON(const ContentRow& row, std::string_view column, std::string_view table, const std::string& key,
                  Decode&& decode) {
    return ContentJsonColumns::decode(row.text(column), std::forward<Decode>(decode),
                                      [&] { return GameDatabaseError::invalidTeachingJSON(std::string(table), key); });
}

// Strings keep their array order and duplicates; an empty array gives an empty list.
std::vector<std::string> stringArray(const Json& value) {
    std::vector<std::string> strings;
    for (const Json& element : json::requireArray(value)) {
        strings.push_back(json::asString(element));
    }
    return strings;
}

// Element needs a static fromJson that takes one array element, so a new list type needs no code
// here beyond that.
template <typename Element>
std::vector<Element> objectArray(const Json& value) {
    std::vector<Element> elements;
    for (const Json& element : json::requireArray(value)) {
        elements.push_back(Element::fromJson(element));
    }
    return elements;
}

// A null marks an empty slot and is kept, so each later entry stays at its own index: ["a", null,
// "b"] gives three slots with the middle one unset. Dropping nulls would shift the rest forward.
std::vector<std::optional<std::string>> inventorySlots(const Json& value) {
    std::vector<std::optional<std::string>> slots;
    for (const Json& slot : json::requireArray(value)) {
        slots.push_back(slot.is_null() ? std::nullopt : std::optional(json::asString(slot)));
    }
    return slots;
}

// The id is read first because the link and JSON columns below pass it on to name the guide. Each
// JSON column is paired with the decoder for its shape: plain strings, objects or slots that may
// be null.
GameGuide mapGuide(const ContentRow& row) {
    GameGuide guide;
    guide.id = row.text("id");
    guide.bossSlug = row.text("boss_slug");
    guide.title = row.text("title");
    guide.summary = row.text("summary");
    guide.body = row.text("body");
    guide.wikiURL = row.link("wiki_url", "guide", guide.id);
    guide.fiveThings = teachingJSON(row, "five_things_json", "guide", guide.id, stringArray);
    guide.mistakes = teachingJSON(row, "mistakes_json", "guide", guide.id, stringArray);
    guide.checklist = teachingJSON(row, "checklist_json", "guide", guide.id, objectArray<GameGuideChecklistItem>);
    guide.gearTiers = teachingJSON(row, "gear_tiers_json", "guide", guide.id, objectArray<GameGuideGearTier>);
    guide.inventory = teachingJSON(row, "inventory_json", "guide", guide.id, inventorySlots);
    return guide;
}

// Throws when the kind is not one that clueStepKind recognises, so a step never carries a default
// kind in place of an unreadable one.
GameClueStep mapClueStep(const ContentRow& row) {
    GameClueStep step;
    step.id = row.text("id");
    // Kept as text until the check is done, so that the error can carry the value found in the
    // row.
    std::string kindText = row.text("kind");
    const auto kind = clueStepKind(kindText);
    if (!kind) {
        throw GameDatabaseError::invalidClueKind(std::move(kindText));
    }
    step.kind = *kind;
    step.tier = row.text("tier");
    step.clueText = row.text("clue_text");
    step.solution = row.text("solution");
    step.location = row.text("location");
    step.requirements = teachingJSON(row, "requirements_json", "clue_step", step.id, stringArray);
    step.itemSlugs = teachingJSON(row, "item_slugs_json", "clue_step", step.id, stringArray);
    step.sourceURL = row.link("source_url", "clue_step", step.id);
    return step;
}

// The columns go into locals first because the link lookup still needs the slug. Moving it into
// the result happens only in the return, after its last use.
GameSlayerMaster mapSlayerMaster(const ContentRow& row) {
    std::string slug = row.text("slug");
    std::string name = row.text("name");
    std::string requirement = row.text("requirement");
    std::string sourceURL = row.link("source_url", "slayer_master", slug);
    return {std::move(slug), std::move(name), std::move(requirement), std::move(sourceURL)};
}

}  // namespace

std::vector<GameGuide> SQLiteGameDatabase::fetchGuides() const {
    return pool_->read([](sqlite::Connection& db) {
        // These columns and the ones mapGuide reads by name have to change together. NOCASE makes
        // the title order ignore ASCII case.
        return content::mapRows(db,
                                "SELECT id, boss_slug, title, summary, body, wiki_url,\n"
                                "       five_things_json, mistakes_json, checklist_json,\n"
                                "       gear_tiers_json, inventory_json\n"
                                "FROM guide ORDER BY title COLLATE NOCASE",
                                mapGuide);
    });
}

std::vector<GameClueStep> SQLiteGameDatabase::fetchClueSteps() const {
    return pool_->read([](sqlite::Connection& db) {
        // Kinds are ordered by their stored text, not by the order of the enum values; within a
        // kind the clue text decides.
        return content::mapRows(db,
                                "SELECT id, kind, tier, clue_text, solution, location,\n"
                                "       requirements_json, item_slugs_json, source_url\n"
                                "FROM clue_step ORDER BY kind, clue_text COLLATE NOCASE",
                                mapClueStep);
    });
}

std::vector<GameSlayerMaster> SQLiteGameDatabase::fetchSlayerMasters() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db, "SELECT slug, name, requirement, source_url FROM slayer_master ORDER BY name",
                                mapSlayerMaster);
    });
}

std::vector<GameSlayerTask> SQLiteGameDatabase::fetchSlayerTasks() const {
    return pool_->read([](sqlite::Connection& db) {
        // Prepared once, outside the row callback, and run again for each task, which saves
        // compiling the same SQL for every row. The callback holds it by reference, which works
        // because mapRows finishes before this function returns.
        auto masters = db.prepare(
            "SELECT master_slug, assignment_weight\nFROM slayer_task_master WHERE task_id = ? ORDER BY master_slug");
        return content::mapRows(
            db,
            "SELECT id, name, slayer_level, scores_json, because_json, source_url\nFROM slayer_task ORDER BY name "
            "COLLATE NOCASE",
            [&](const ContentRow& row) {
                GameSlayerTask task;
                task.id = row.text("id");
                // The statement has been stepped for the previous task, and SQLite refuses new
                // bindings until it is reset.
                masters.reset();
                masters.bindAll(task.id);
                // This runs while the outer task row is still current. The two statements step
                // independently, so the task's remaining columns can be read afterwards. A task
                // without masters gets an empty list.
                task.masters = content::mapRows(masters, [](const ContentRow& master) {
                    return GameSlayerTaskMaster{master.text("master_slug"), master.integer("assignment_weight")};
                });
                task.name = row.text("name");
                task.slayerLevel = row.integer("slayer_level");
                task.sourceURL = row.link("source_url", "slayer_task", task.id);
                // Scores and reasons are each decoded from the whole column value by the type's
                // own fromJson, not as a list of elements.
                task.scores = teachingJSON(row, "scores_json", "slayer_task", task.id, GameSlayerTaskScores::fromJson);
                task.because =
                    teachingJSON(row, "because_json", "slayer_task", task.id, GameSlayerTaskBecause::fromJson);
                return task;
            });
    });
}

}  // namespace orvane
