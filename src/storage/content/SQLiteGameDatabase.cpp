/*
 * Opens the game content pack and turns its rows into plain value structs. The constructor must
 * finish first: it builds the connection pool, compares the stored schema version with the
 * expected one and notes whether one optional table is there. After that, each fetch method here
 * runs a single fixed SELECT on a pooled connection and gives content::mapRows a lambda that
 * builds one struct from one row. The lambdas read columns by name, so a column must be in the
 * SELECT before a lambda can use it. Text that has to name a known tier is checked on the way, and
 * an unknown value throws instead of being skipped.
 */
#include "storage/content/SQLiteGameDatabase.h"

#include <system_error>

#include "storage/content/ContentJsonColumns.h"
#include "storage/content/ContentQuery.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/ShortPrefixSearch.h"

namespace orvane {

namespace {

// Passed once to the pool by the constructor; the fetch methods share these connections and open
// none of their own.
constexpr std::size_t readerConnections = 4;

}  // namespace

// Checks run from cheapest to most specific: file present, version present, version equal. Any
// throw means no object exists, and the pool already held by pool_ is released with it, so a
// caller never holds a database of the wrong version. With "5" expected, a pack storing "4" fails
// with incompatibleSchema carrying "5" and "4".
SQLiteGameDatabase::SQLiteGameDatabase(const std::filesystem::path& databaseURL,
                                       std::string_view expectedSchemaVersion) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so a path that
    // can't be examined ends in missingDatabase just like an absent file.
    if (!std::filesystem::exists(databaseURL, error)) {
        throw GameDatabaseError::missingDatabase(databaseURL.string());
    }
    pool_ = std::make_unique<sqlite::DatabasePool>(databaseURL, readerConnections, "OrvaneRS.game");
    // The return type is spelled out because the two returns, nullopt and a text value, would not
    // deduce to one type.
    const auto stored = pool_->read([](sqlite::Connection& db) -> std::optional<std::string> {
        auto statement = db.prepare("SELECT value FROM meta WHERE key = 'schema_version'");
        // step() has to come first, since a column can only be read from a current row. A missing
        // row and a NULL value both become nullopt and so missingSchemaVersion; an empty string
        // counts as stored and fails the comparison below instead.
        if (!statement.step() || statement.isNull(0)) {
            return std::nullopt;
        }
        return statement.text(0);
    });
    if (!stored) {
        throw GameDatabaseError::missingSchemaVersion();
    }
    // This compares text, not numbers: "05" or "5.0" does not match "5". The error takes the
    // expected version first and the stored one second.
    if (*stored != expectedSchemaVersion) {
        throw GameDatabaseError::incompatibleSchema(std::string(expectedSchemaVersion), *stored);
    }
    // Probed once here, after the version is accepted, and not written again by the const fetch
    // methods, so concurrent readers need no lock for it.
    hasShortPrefixHits_ = pool_->read([](sqlite::Connection& db) { return content::tableExists(db, ShortPrefixSearch::table); });
}

// Loads the complete table, icons included. NOCASE folds ASCII letters only, and items whose names
// compare equal come back in no fixed order, because the sort has no second key.
std::vector<GameItem> SQLiteGameDatabase::fetchItems() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db,
                                "SELECT id, name, slug, members, highalch, buy_limit, wiki_url, icon\n"
                                "FROM item\nORDER BY name COLLATE NOCASE",
                                [](const ContentRow& row) {
                                    const std::int64_t id = row.integer("id");
                                    // The row key is passed as text, so item 4151 is identified to
                                    // link() as "item" and "4151".
                                    std::string wikiURL = row.link("wiki_url", "item", std::to_string(id));
                                    // The braces fill the struct by position, so this order must
                                    // follow the field order of GameItem. NULL in highalch,
                                    // buy_limit or icon stays an empty optional instead of turning
                                    // into 0 or an empty blob.
                                    return GameItem{id,
                                                    row.text("name"),
                                                    row.text("slug"),
                                                    row.flag("members"),
                                                    row.optionalInteger("highalch"),
                                                    row.optionalInteger("buy_limit"),
                                                    std::move(wikiURL),
                                                    row.optionalBytes("icon")};
                                });
    });
}

std::vector<GameBoss> SQLiteGameDatabase::fetchBosses() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db,
                                "SELECT slug, name, hiscore_activity_name, combat_level, hitpoints, wiki_url, icon\n"
                                "FROM boss\nORDER BY name COLLATE NOCASE",
                                [](const ContentRow& row) {
                                    std::string slug = row.text("slug");
                                    // link() needs the slug as its row key, so it runs before the
                                    // slug is moved into the result below.
                                    std::string wikiURL = row.link("wiki_url", "boss", slug);
                                    return GameBoss{std::move(slug),
                                                    row.text("name"),
                                                    row.optionalText("hiscore_activity_name"),
                                                    row.optionalInteger("combat_level"),
                                                    row.optionalInteger("hitpoints"),
                                                    std::move(wikiURL),
                                                    row.optionalBytes("icon")};
                                });
    });
}

// Same pattern as the bosses, with one JSON column more: the requirements are decoded per row, so
// the caller gets structured values and no raw JSON.
std::vector<GameQuest> SQLiteGameDatabase::fetchQuests() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(
            db,
            "SELECT slug, name, members, difficulty, length, quest_points, requirements_json, wiki_url\n"
            "FROM quest\nORDER BY name COLLATE NOCASE",
            [](const ContentRow& row) {
                std::string slug = row.text("slug");
                std::string wikiURL = row.link("wiki_url", "quest", slug);
                // Decoded before the return statement because the decoder is given the slug, which
                // would be empty or unspecified once moved.
                ContentRequirements requirements =
                    ContentJsonColumns::decodeRequirements(row.text("requirements_json"), "quest", slug);
                return GameQuest{std::move(slug),
                                 row.text("name"),
                                 row.flag("members"),
                                 row.optionalText("difficulty"),
                                 row.optionalText("length"),
                                 row.integer("quest_points"),
                                 std::move(requirements),
                                 std::move(wikiURL)};
            });
    });
}

// Sorting uses the stored tier value, not the enum that diaryTier() returns, so tiers within a
// region follow the column's own order and not necessarily that of the enum.
std::vector<GameDiary> SQLiteGameDatabase::fetchDiaries() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db, "SELECT slug, region, tier, wiki_url\nFROM diary\nORDER BY region, tier",
                                [](const ContentRow& row) {
                                    std::string slug = row.text("slug");
                                    std::string tierText = row.text("tier");
                                    const auto tier = diaryTier(tierText);
                                    // One unknown tier throws out of the row lambda. The text can
                                    // be moved into the error because this row is given up.
                                    if (!tier) {
                                        throw GameDatabaseError::invalidDiaryTier(std::move(tierText));
                                    }
                                    std::string wikiURL = row.link("wiki_url", "diary", slug);
                                    return GameDiary{std::move(slug), row.text("region"), *tier, std::move(wikiURL)};
                                });
    });
}

// Returns one flat list. Ordering by diary_slug and then sort keeps the tasks of a diary next to
// each other and in sequence, so a caller can group them in a single pass.
std::vector<GameDiaryTask> SQLiteGameDatabase::fetchDiaryTasks() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db,
                                "SELECT id, diary_slug, sort, description, requirements_json\n"
                                "FROM diary_task\nORDER BY diary_slug, sort",
                                [](const ContentRow& row) {
                                    std::string id = row.text("id");
                                    ContentRequirements requirements = ContentJsonColumns::decodeRequirements(
                                        row.text("requirements_json"), "diary_task", id);
                                    return GameDiaryTask{std::move(id), row.text("diary_slug"), row.integer("sort"),
                                                         row.text("description"), std::move(requirements)};
                                });
    });
}

std::vector<GameCombatAchievement> SQLiteGameDatabase::fetchCombatAchievements() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(
            db,
            "SELECT id, name, boss_slug, tier, type, description, points\n"
            "FROM ca_task\nORDER BY name COLLATE NOCASE",
            [](const ContentRow& row) {
                std::string tierText = row.text("tier");
                // The tier is resolved before the struct is built, so an unknown value throws with
                // its original text and never reaches the result.
                const auto tier = combatAchievementTier(tierText);
                if (!tier) {
                    throw GameDatabaseError::invalidCombatAchievementTier(std::move(tierText));
                }
                // Several neighbouring fields are strings, so swapping two of them would still
                // compile; keep this order in step with GameCombatAchievement, whatever the SELECT
                // order is.
                return GameCombatAchievement{
                    row.text("id"),           row.text("name"),        row.optionalText("boss_slug"), *tier,
                    row.optionalText("type"), row.text("description"), row.integer("points")};
            });
    });
}

std::vector<GameCAThreshold> SQLiteGameDatabase::fetchCAThresholds() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db, "SELECT id, points, reward_name, wiki_url\nFROM ca_threshold\nORDER BY points",
                                [](const ContentRow& row) {
                                    std::string id = row.text("id");
                                    std::string wikiURL = row.link("wiki_url", "ca_threshold", id);
                                    return GameCAThreshold{std::move(id), row.integer("points"),
                                                           row.text("reward_name"), std::move(wikiURL)};
                                });
    });
}

// Sorted by skill, then level, then name, so several unlocks at the same level still come back in
// a repeatable order.
std::vector<GameUnlockThreshold> SQLiteGameDatabase::fetchUnlockThresholds() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db,
                                "SELECT id, skill, level, unlock_name, note\n"
                                "FROM unlock_threshold\nORDER BY skill, level, unlock_name",
                                [](const ContentRow& row) {
                                    return GameUnlockThreshold{row.text("id"), row.text("skill"), row.integer("level"),
                                                               row.text("unlock_name"), row.optionalText("note")};
                                });
    });
}

std::vector<GameFarmingPatch> SQLiteGameDatabase::fetchFarmingPatches() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db,
                                "SELECT slug, patch_type, location_name, teleport_note, unlock_note, disease_free\n"
                                "FROM farming_patch\nORDER BY location_name COLLATE NOCASE",
                                [](const ContentRow& row) {
                                    // A NULL unlock_note becomes "", so callers cannot tell an
                                    // absent note from an empty one. teleport_note is read as
                                    // required text and has no such fallback.
                                    return GameFarmingPatch{row.text("slug"),
                                                            row.text("patch_type"),
                                                            row.text("location_name"),
                                                            row.text("teleport_note"),
                                                            row.optionalText("unlock_note").value_or(""),
                                                            row.flag("disease_free")};
                                });
    });
}

// The table name is quoted in the SQL because DROP is a keyword, and the statement would not parse
// without the quotes. NOCASE applies only to item_name; boss_slug keeps its column's default
// comparison.
std::vector<GameDrop> SQLiteGameDatabase::fetchDrops() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db,
                                "SELECT id, boss_slug, item_name, rarity_denominator, verified, wiki_url\n"
                                "FROM \"drop\"\nORDER BY boss_slug, item_name COLLATE NOCASE",
                                [](const ContentRow& row) {
                                    std::string id = row.text("id");
                                    std::string wikiURL = row.link("wiki_url", "drop", id);
                                    return GameDrop{std::move(id),         row.text("boss_slug"),
                                                    row.text("item_name"), row.integer("rarity_denominator"),
                                                    row.flag("verified"),  std::move(wikiURL)};
                                });
    });
}

}  // namespace orvane
