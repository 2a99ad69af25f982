/*
 * Holds the table layout of the content pack as a single SQL script. Tables refer to each other by
 * slug or id, as diary_task does through diary_slug, but no foreign keys are declared, so SQLite
 * accepts a row whose parent is absent. Nested data sits in text columns ending in _json, which
 * the schema does not check, so malformed JSON shows up only when a reader decodes it. Column
 * names are part of the contract with the queries: ContentJsonColumns, for one, looks up
 * detail_kind and steps_json by name.
 */
#include "storage/content/ContentPackSchema.h"

namespace orvane {

// The view points at a string literal and stays valid for the whole run. The text holds many
// statements, so it must be run by a call that works through all of them; preparing it once would
// compile just the first. There is no IF NOT EXISTS, so a database that already has a meta table
// fails at the first statement. The script opens no transaction either: unless the caller does, a
// later failure, such as an SQLite built without FTS5, leaves the earlier tables behind. It
// inserts no rows, so the schema version is not written here.
std::string_view ContentPackSchema::sql() {
    // The table name "drop" is quoted because DROP is an SQL keyword, and queries must quote it
    // too. In item_stats the bonus columns from astab to prayer have no type, so SQLite stores
    // their numbers as given, whole or fractional. The search index keeps prefixes of two and
    // three characters; one-character searches have their own table, keyed by prefix and position
    // so that the hits for a prefix lie together in rank order. ca_task_name_map,
    // money_method_detail and ge_tax_exempt_item declare no key, so repeated rows are accepted.
    return R"SQL(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT);
CREATE TABLE source_attribution (
    dataset TEXT PRIMARY KEY, source TEXT NOT NULL, licence TEXT NOT NULL,
    data_date TEXT, note TEXT);
CREATE TABLE item (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL, slug TEXT NOT NULL, members INTEGER NOT NULL,
    highalch INTEGER, buy_limit INTEGER, wiki_url TEXT NOT NULL, icon BLOB);
CREATE TABLE boss (
    slug TEXT PRIMARY KEY, name TEXT NOT NULL, hiscore_activity_name TEXT, combat_level INTEGER,
    hitpoints INTEGER, wiki_url TEXT NOT NULL, icon BLOB);
CREATE TABLE quest (
    slug TEXT PRIMARY KEY, name TEXT NOT NULL, members INTEGER NOT NULL, difficulty TEXT, length TEXT,
    quest_points INTEGER NOT NULL, requirements_json TEXT NOT NULL, wiki_url TEXT NOT NULL);
CREATE TABLE diary (
    slug TEXT PRIMARY KEY, region TEXT NOT NULL, tier TEXT NOT NULL, wiki_url TEXT NOT NULL);
CREATE TABLE diary_task (
    id TEXT PRIMARY KEY, diary_slug TEXT NOT NULL, sort INTEGER NOT NULL, description TEXT NOT NULL,
    requirements_json TEXT NOT NULL);
CREATE TABLE ca_task (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, boss_slug TEXT, tier TEXT NOT NULL, type TEXT,
    description TEXT NOT NULL, points INTEGER NOT NULL);
CREATE TABLE ca_threshold (
    id TEXT PRIMARY KEY, points INTEGER NOT NULL, reward_name TEXT NOT NULL, wiki_url TEXT NOT NULL);
CREATE TABLE ca_task_name_map (name_slug TEXT NOT NULL, task_id TEXT NOT NULL);
CREATE TABLE unlock_threshold (
    id TEXT PRIMARY KEY, skill TEXT NOT NULL, level INTEGER NOT NULL, unlock_name TEXT NOT NULL, note TEXT);
CREATE TABLE farming_patch (
    slug TEXT PRIMARY KEY, patch_type TEXT NOT NULL, location_name TEXT NOT NULL,
    teleport_note TEXT NOT NULL, unlock_note TEXT, disease_free INTEGER NOT NULL);
CREATE TABLE "drop" (
    id TEXT PRIMARY KEY, boss_slug TEXT NOT NULL, item_name TEXT NOT NULL,
    rarity_denominator INTEGER NOT NULL, verified INTEGER NOT NULL, wiki_url TEXT NOT NULL);
CREATE TABLE skill_order (position INTEGER PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE growth_time (
    kind TEXT PRIMARY KEY, label TEXT NOT NULL, minutes INTEGER, verified INTEGER NOT NULL,
    wiki_url TEXT NOT NULL);
CREATE TABLE routine_template (
    slug TEXT PRIMARY KEY, title TEXT NOT NULL, emoji TEXT, cadence TEXT NOT NULL,
    weekly_reset_day INTEGER, description TEXT NOT NULL, timer_kind TEXT, est_minutes INTEGER);
CREATE TABLE routine_template_step (
    template_slug TEXT NOT NULL, sort INTEGER NOT NULL, title TEXT NOT NULL, note TEXT NOT NULL,
    items_note TEXT, location_hint TEXT, requirement_note TEXT, PRIMARY KEY (template_slug, sort));
CREATE TABLE money_method (
    slug TEXT PRIMARY KEY, name TEXT NOT NULL, gp_hr_low INTEGER NOT NULL, gp_hr_high INTEGER NOT NULL,
    category TEXT NOT NULL, intensity TEXT NOT NULL, requirements_json TEXT NOT NULL,
    ironman_ok INTEGER NOT NULL, wiki_url TEXT NOT NULL, est_minutes INTEGER, sources_json TEXT);
CREATE TABLE money_method_detail (
    method_slug TEXT NOT NULL, detail_kind TEXT, steps_json TEXT, inputs_json TEXT, outputs_json TEXT,
    xp_json TEXT, variance_note TEXT, wiki_section_anchor TEXT);
CREATE TABLE training_method (
    id TEXT PRIMARY KEY, skill TEXT NOT NULL, name TEXT NOT NULL, xp_hr_low INTEGER NOT NULL,
    xp_hr_high INTEGER NOT NULL, gp_per_xp REAL, requirements_json TEXT, wiki_url TEXT NOT NULL,
    unverified INTEGER NOT NULL);
CREATE TABLE spell (
    slug TEXT PRIMARY KEY, name TEXT NOT NULL, spellbook TEXT NOT NULL, base_max_hit INTEGER,
    source_url TEXT NOT NULL, source_revision INTEGER, unverified INTEGER NOT NULL, element TEXT);
CREATE TABLE xp_table (level INTEGER PRIMARY KEY, xp INTEGER NOT NULL);
CREATE TABLE ge_tax (
    id INTEGER PRIMARY KEY, rate REAL NOT NULL, cap_gp INTEGER NOT NULL, floor_gp INTEGER NOT NULL,
    wiki_url TEXT NOT NULL, source_revision INTEGER NOT NULL);
CREATE TABLE ge_tax_exempt_item (item_id INTEGER NOT NULL);
CREATE TABLE goal_template (
    slug TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL, wiki_url TEXT NOT NULL);
CREATE TABLE goal_template_milestone (
    id TEXT PRIMARY KEY, template_slug TEXT NOT NULL, sort INTEGER NOT NULL, title TEXT NOT NULL,
    description TEXT NOT NULL, requirements_json TEXT NOT NULL);
CREATE TABLE ladder_step (
    sort INTEGER PRIMARY KEY, boss_slug TEXT NOT NULL, why TEXT NOT NULL, wiki_url TEXT NOT NULL);
CREATE TABLE boss_readiness_factor (
    id TEXT PRIMARY KEY, boss_slug TEXT NOT NULL, sort INTEGER NOT NULL, kind TEXT NOT NULL,
    label TEXT NOT NULL, weight INTEGER NOT NULL, skill TEXT, level INTEGER, unlock_slug TEXT,
    item_slug TEXT, predecessor_slug TEXT, min_kc INTEGER);
CREATE TABLE item_catalog (
    item_id INTEGER PRIMARY KEY, name TEXT NOT NULL, members INTEGER NOT NULL, buy_limit INTEGER,
    value INTEGER, highalch INTEGER, icon_name TEXT, fetched_at TEXT NOT NULL);
-- Only the name and the extra search terms are matched: a query for "boss"
-- must not hit every row whose entity type is "boss".
CREATE VIRTUAL TABLE search_index USING fts5(
    entity_type UNINDEXED, entity_key UNINDEXED, name, terms, prefix = '2 3');
-- The ranked hits of each one-character search, filled as the pack's last step.
CREATE TABLE search_short_prefix (
    prefix TEXT NOT NULL, position INTEGER NOT NULL, id INTEGER NOT NULL,
    PRIMARY KEY (prefix, position)) WITHOUT ROWID;
CREATE TABLE item_stats (
    item_id INTEGER PRIMARY KEY, name TEXT, slot TEXT NOT NULL,
    astab, aslash, acrush, amagic, arange, dstab, dslash, dcrush, dmagic, drange,
    str, rstr, mdmg_pct, prayer, speed_ticks INTEGER, attack_styles_json TEXT, flags_json TEXT,
    spell_max_hit INTEGER, unverified INTEGER, source_revision INTEGER, source_url TEXT);
CREATE TABLE monster_stats (
    slug TEXT PRIMARY KEY, name TEXT NOT NULL, variant TEXT, boss_slug TEXT, hitpoints INTEGER,
    defence_level INTEGER, magic_level INTEGER, dstab INTEGER, dslash INTEGER, dcrush INTEGER,
    dmagic INTEGER, drange INTEGER, size INTEGER, attributes_json TEXT,
    defence_reduction_caps_json TEXT, unverified INTEGER, source_revision INTEGER, source_url TEXT,
    drange_light INTEGER, drange_heavy INTEGER, amagic INTEGER, slayer_monster INTEGER,
    flat_armour INTEGER, weakness_element TEXT, weakness_severity INTEGER);
CREATE TABLE mistake_kind (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL,
    detector_version INTEGER NOT NULL, source_grade TEXT NOT NULL, inference_assumption TEXT,
    constants_json TEXT NOT NULL, targeted_drill_slugs_json TEXT NOT NULL);
CREATE TABLE guide (
    id TEXT PRIMARY KEY, boss_slug TEXT NOT NULL, title TEXT NOT NULL, summary TEXT NOT NULL,
    body TEXT NOT NULL, wiki_url TEXT NOT NULL, five_things_json TEXT NOT NULL,
    mistakes_json TEXT NOT NULL, checklist_json TEXT NOT NULL, gear_tiers_json TEXT NOT NULL,
    inventory_json TEXT NOT NULL);
CREATE TABLE clue_step (
    id TEXT PRIMARY KEY, kind TEXT NOT NULL, tier TEXT NOT NULL, clue_text TEXT NOT NULL,
    solution TEXT NOT NULL, location TEXT NOT NULL, requirements_json TEXT NOT NULL,
    item_slugs_json TEXT NOT NULL, source_url TEXT NOT NULL);
CREATE TABLE slayer_master (
    slug TEXT PRIMARY KEY, name TEXT NOT NULL, requirement TEXT NOT NULL, source_url TEXT NOT NULL);
CREATE TABLE slayer_task (
    id TEXT PRIMARY KEY, name TEXT NOT NULL, slayer_level INTEGER NOT NULL, scores_json TEXT NOT NULL,
    because_json TEXT NOT NULL, source_url TEXT NOT NULL);
CREATE TABLE slayer_task_master (
    task_id TEXT NOT NULL, master_slug TEXT NOT NULL, assignment_weight INTEGER NOT NULL,
    PRIMARY KEY (task_id, master_slug));
CREATE TABLE drill_scenario (
    slug TEXT PRIMARY KEY, title TEXT NOT NULL, category TEXT NOT NULL, arena_json TEXT NOT NULL,
    actors_json TEXT NOT NULL, player_json TEXT NOT NULL, rules_json TEXT NOT NULL,
    verification TEXT NOT NULL, provenance TEXT);
)SQL";
}

}  // namespace orvane
