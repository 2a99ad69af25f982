// Item and monster combat stats.
#include <cmath>

#include "foundation/URLText.h"
#include "storage/content/ContentQuery.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

namespace {

// Shared by the full list and the lookup by id, which append their own clause after the final
// newline. mapItemStatsRow reads the columns by name, so their order here is free.
constexpr const char* itemStatsColumns =
    "SELECT item_id, name, slot, astab, aslash, acrush, amagic, arange,\n"
    "       dstab, dslash, dcrush, dmagic, drange, str, rstr,\n"
    "       mdmg_pct, prayer, speed_ticks, attack_styles_json,\n"
    "       flags_json, spell_max_hit, unverified,\n"
    "       source_revision, source_url\n"
    "FROM item_stats\n";

// The three monster selects yield the same column names, with NULL standing in for what a pack
// lacks, so mapMonsterStatsRow can read a row from any of them. A column added here for the mapper
// needs a counterpart in the other two.
constexpr const char* monsterStatsColumns =
    "SELECT slug, name, variant, boss_slug, hitpoints,\n"
    "       defence_level, magic_level,\n"
    "       dstab, dslash, dcrush, dmagic, drange,\n"
    "       drange_light, drange_heavy, amagic, slayer_monster,\n"
    "       size, attributes_json, defence_reduction_caps_json,\n"
    "       unverified, source_revision, source_url,\n"
    "       flat_armour, weakness_element, weakness_severity\n"
    "FROM monster_stats\n";

// Packs built before flat armour and elemental weakness were carried read them as none.
constexpr const char* monsterStatsColumnsWithoutWeakness =
    "SELECT slug, name, variant, boss_slug, hitpoints,\n"
    "       defence_level, magic_level,\n"
    "       dstab, dslash, dcrush, dmagic, drange,\n"
    "       drange_light, drange_heavy, amagic, slayer_monster,\n"
    "       size, attributes_json, defence_reduction_caps_json,\n"
    "       unverified, source_revision, source_url,\n"
    "       NULL AS flat_armour, NULL AS weakness_element, NULL AS weakness_severity\n"
    "FROM monster_stats\n";

// Packs built before the light and heavy ranged defences, the magic attack
// bonus and the slayer-monster flag were carried read those as unknown.
constexpr const char* monsterStatsColumnsWithoutRangedTypes =
    "SELECT slug, name, variant, boss_slug, hitpoints,\n"
    "       defence_level, magic_level,\n"
    "       dstab, dslash, dcrush, dmagic, drange,\n"
    "       NULL AS drange_light, NULL AS drange_heavy, NULL AS amagic, NULL AS slayer_monster,\n"
    "       size, attributes_json, defence_reduction_caps_json,\n"
    "       unverified, source_revision, source_url,\n"
    "       NULL AS flat_armour, NULL AS weakness_element, NULL AS weakness_severity\n"
    "FROM monster_stats\n";

// Picks the select by probing one marker column for each group that was added. The oldest layout
// is tested first: without drange_light the weakness columns are taken as absent too. A pack with
// drange_light but no flat_armour gets the select that fills only the weakness columns with NULL.
// Naming a missing column outright would make the statement fail to prepare.
std::string monsterStatsSelect(sqlite::Connection& db) {
    if (!content::columnExists(db, "monster_stats", "drange_light")) {
        return monsterStatsColumnsWithoutRangedTypes;
    }
    return content::columnExists(db, "monster_stats", "flat_armour") ? monsterStatsColumns
                                                                      : monsterStatsColumnsWithoutWeakness;
}

// Bonus columns: an integer as is, a real truncated toward zero, anything else 0.
std::int64_t intStat(const ContentRow& row, std::string_view column) {
    const auto& statement = row.statement();
    // SQLite types each value and not just the column, so two rows of one column can take
    // different branches here.
    switch (statement.type(column)) {
        case sqlite::Statement::ColumnType::integer:
            return statement.int64(column);
        case sqlite::Statement::ColumnType::real:
            // The cast drops the fraction, so 2.7 becomes 2 and -2.7 becomes -2.
            return static_cast<std::int64_t>(statement.real(column));
        // NULL and text both land here; even the text "12" counts as 0.
        default:
            return 0;
    }
}

// The pack keeps magic damage in percent, fractions included (0.5 for the imbued seers' ring).
std::int64_t magicDamageTenthsOf(const ContentRow& row) {
    const auto& statement = row.statement();
    // A real is scaled before it becomes an integer: 0.5 percent gives 5 tenths, where intStat
    // would have cut it to 0 first. Rounding is used because a product of binary fractions can
    // fall just below the whole number.
    if (statement.type("mdmg_pct") == sqlite::Statement::ColumnType::real) {
        return static_cast<std::int64_t>(std::llround(statement.real("mdmg_pct") * 10.0));
    }
    // Whole percentages are scaled the same way, so 15 gives 150, and a NULL gives 0.
    return intStat(row, "mdmg_pct") * 10;
}

// A NULL counts as verified, the same as 0; any other number marks the row unverified.
bool isUnverified(const ContentRow& row) { return row.optionalInteger("unverified").value_or(0) != 0; }

// Builds the column names from the prefix: "a" reads astab to arange, "d" reads dstab to drange.
// The values are positional, in the order stab, slash, crush, magic, range.
DpsStyleBonuses styleBonuses(const ContentRow& row, const char* prefix) {
    const std::string p(prefix);
    return {intStat(row, p + "stab"), intStat(row, p + "slash"), intStat(row, p + "crush"), intStat(row, p + "magic"),
            intStat(row, p + "range")};
}

// Throws on a slot that dpsEquipmentSlot does not recognise, since the record cannot be filled
// without one. Other gaps are tolerated: a missing name becomes empty text, a missing bonus 0, and
// the optional fields stay unset.
GameItemStats mapItemStatsRow(const ContentRow& row) {
    GameItemStats stats;
    stats.itemID = row.integer("item_id");
    // Not const, so that the text can be moved into the error below; nothing reads it after that.
    std::string slotText = row.text("slot");
    const auto slot = dpsEquipmentSlot(slotText);
    if (!slot) {
        throw GameDatabaseError::invalidItemStatsSlot(std::move(slotText));
    }
    stats.slot = *slot;
    stats.name = row.optionalText("name").value_or("");
    // Positional: attack styles, defence styles, str, rstr, magic damage in tenths of a percent,
    // then prayer. Swapping two of the plain integers would still compile.
    stats.bonuses = {styleBonuses(row, "a"), styleBonuses(row, "d"),   intStat(row, "str"),
                     intStat(row, "rstr"),   magicDamageTenthsOf(row),   intStat(row, "prayer")};
    // Kept optional, unlike the bonuses, so that an unrecorded speed stays distinct from 0.
    stats.speedTicks = row.optionalInteger("speed_ticks");
    stats.attackStylesJSON = row.optionalText("attack_styles_json");
    stats.flagsJSON = row.optionalText("flags_json");
    stats.spellMaxHit = row.optionalInteger("spell_max_hit");
    stats.unverified = isUnverified(row);
    stats.sourceRevision = row.optionalInteger("source_revision");
    // A source link is informational here: one that is not a URL is dropped, not an error.
    if (auto url = row.optionalText("source_url"); url && url::isValid(*url)) {
        stats.sourceURL = std::move(url);
    }
    return stats;
}

// Keeps three states: NULL is unknown, 0 is false and any other number is true. The select for the
// oldest packs supplies NULL and so reports unknown, not false.
std::optional<bool> slayerMonster(const ContentRow& row) {
    const auto value = row.optionalInteger("slayer_monster");
    return value ? std::optional<bool>(*value != 0) : std::nullopt;
}

// The initialiser is positional, so its order has to follow the fields of GameMonsterStats; many
// neighbours share a type and a swap would compile. Defence bonuses stay optional here, whereas an
// item's missing bonus becomes 0.
GameMonsterStats mapMonsterStatsRow(const ContentRow& row) {
    GameMonsterStats stats{row.text("slug"),
                           row.text("name"),
                           row.optionalText("variant"),
                           row.optionalText("boss_slug"),
                           row.optionalInteger("hitpoints"),
                           row.optionalInteger("defence_level"),
                           row.optionalInteger("magic_level"),
                           row.optionalInteger("dstab"),
                           row.optionalInteger("dslash"),
                           row.optionalInteger("dcrush"),
                           row.optionalInteger("dmagic"),
                           row.optionalInteger("drange"),
                           row.optionalInteger("size"),
                           row.optionalText("attributes_json"),
                           row.optionalText("defence_reduction_caps_json"),
                           isUnverified(row),
                           row.optionalInteger("drange_light"),
                           row.optionalInteger("drange_heavy"),
                           row.optionalInteger("amagic"),
                           slayerMonster(row)};
    // Turns the NULL that older packs select into 0, meaning no flat armour. The severity below is
    // treated alike, while the element stays unset.
    stats.flatArmour = row.optionalInteger("flat_armour").value_or(0);
    stats.weaknessElement = row.optionalText("weakness_element");
    stats.weaknessSeverity = row.optionalInteger("weakness_severity").value_or(0);
    return stats;
}

// Binds the key to the one parameter of the SQL and maps the first row while the statement is
// still alive, because the row is read through it. No match gives no value, and rows after the
// first are not read.
template <typename Record>
std::optional<Record> firstRow(sqlite::Connection& db, const std::string& sql, Record (*map)(const ContentRow&),
                               const auto& key) {
    auto statement = db.prepare(sql);
    statement.bindAll(key);
    if (!statement.step()) {
        return std::nullopt;
    }
    return map(ContentRow(statement));
}

}  // namespace

std::vector<GameItemStats> SQLiteGameDatabase::fetchItemStats() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db, std::string(itemStatsColumns) + "ORDER BY slot, item_id", mapItemStatsRow);
    });
}

std::vector<GameMonsterStats> SQLiteGameDatabase::fetchMonsterStats() const {
    return pool_->read([](sqlite::Connection& db) {
        // The slug settles the order of rows that share name and variant. SQLite sorts NULL first,
        // so a monster without a variant comes before its namesakes that have one.
        return content::mapRows(db,
                                monsterStatsSelect(db) + "ORDER BY name COLLATE NOCASE, variant COLLATE NOCASE, slug",
                                mapMonsterStatsRow);
    });
}

std::optional<GameItemStats> SQLiteGameDatabase::itemStats(std::int64_t id) const {
    return pool_->read([id](sqlite::Connection& db) {
        return firstRow(db, std::string(itemStatsColumns) + "WHERE item_id = ?", mapItemStatsRow, id);
    });
}

std::optional<GameMonsterStats> SQLiteGameDatabase::monsterStats(std::string_view slug) const {
    return pool_->read([slug](sqlite::Connection& db) {
        return firstRow(db, monsterStatsSelect(db) + "WHERE slug = ?", mapMonsterStatsRow, slug);
    });
}

// Groups keep the order in which their names are first met, and monsters keep their order within a
// group. The map only remembers where each name's group sits: names X, Y, X give X at index 0 with
// two monsters and Y at index 1 with one. Names are compared exactly, so a difference in case
// makes a separate group.
std::vector<std::pair<std::string, std::vector<GameMonsterStats>>> SQLiteGameDatabase::monsterStatsGroupedByName()
    const {
    std::vector<std::pair<std::string, std::vector<GameMonsterStats>>> groups;
    std::map<std::string, std::size_t> groupOfName;
    for (auto& monster : fetchVerifiedMonsterStats()) {
        // The size taken here is the index the new group will get, which holds only because
        // emplace_back follows at once for a new name. An index is stored, not a pointer, since
        // growing the vector may move the groups.
        const auto [found, inserted] = groupOfName.try_emplace(monster.name, groups.size());
        if (inserted) {
            groups.emplace_back(monster.name, std::vector<GameMonsterStats>{});
        }
        // The move comes last because the name is still needed for the map and the group heading
        // above.
        groups[found->second].second.push_back(std::move(monster));
    }
    return groups;
}

}  // namespace orvane
