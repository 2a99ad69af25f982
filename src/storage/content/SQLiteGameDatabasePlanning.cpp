// Planning and tool content: skill order, growth times, routine and goal
// templates, money and training methods, spells, XP, GE tax, the CA name map,
// the boss ladder and readiness factors.
#include <set>

#include "storage/content/ContentJsonColumns.h"
#include "storage/content/ContentQuery.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

// Follows the position column, so the order of skills is decided by the pack and not by their
// names.
std::vector<SkillOrderEntry> SQLiteGameDatabase::fetchSkillOrder() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db, "SELECT position, name\nFROM skill_order\nORDER BY position",
                                [](const ContentRow& row) {
                                    return SkillOrderEntry{row.integer("position"), row.text("name")};
                                });
    });
}

std::vector<GameGrowthTime> SQLiteGameDatabase::fetchGrowthTimes() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(
            db, "SELECT kind, label, minutes, verified, wiki_url\nFROM growth_time\nORDER BY label",
            [](const ContentRow& row) {
                // Columns are copied into locals so that kind can serve as the row key for link()
                // before it is moved. An absent minutes value stays empty instead of becoming
                // zero.
                std::string kind = row.text("kind");
                std::string label = row.text("label");
                const auto minutes = row.optionalInteger("minutes");
                const bool verified = row.flag("verified");
                std::string wikiURL = row.link("wiki_url", "growth_time", kind);
                return GameGrowthTime{std::move(kind), std::move(label), minutes, verified, std::move(wikiURL)};
            });
    });
}

// Builds each template together with its steps by running a second query per template inside the
// row lambda. Both statements live on the same connection and within this one read, so the
// captured reference to steps stays valid until mapRows has returned.
std::vector<GameRoutineTemplate> SQLiteGameDatabase::fetchRoutineTemplates() const {
    return pool_->read([](sqlite::Connection& db) {
        // Prepared once and rebound for each template, so the SQL is parsed a single time however
        // many templates there are.
        auto steps = db.prepare(
            "SELECT sort, title, note, items_note, location_hint, requirement_note\n"
            "FROM routine_template_step\nWHERE template_slug = ?\nORDER BY sort");
        return content::mapRows(
            db,
            "SELECT slug, title, emoji, cadence, weekly_reset_day, description, timer_kind, est_minutes\n"
            "FROM routine_template\nORDER BY title COLLATE NOCASE",
            [&](const ContentRow& row) {
                GameRoutineTemplate routine;
                routine.slug = row.text("slug");
                std::string cadenceText = row.text("cadence");
                // An unknown cadence throws before the step query runs for this template.
                const auto cadence = routineCadence(cadenceText);
                if (!cadence) {
                    throw GameDatabaseError::invalidRoutineCadence(std::move(cadenceText));
                }
                routine.cadence = *cadence;
                // SQLite refuses new bindings on a statement that has been stepped and not reset,
                // so from the second template on the reset must come before bindAll. On the first
                // pass it changes nothing.
                steps.reset();
                steps.bindAll(routine.slug);
                // This form of mapRows takes an already bound statement instead of SQL text. The
                // step query does not select template_slug, so each step copies the slug from the
                // template being built.
                routine.steps = content::mapRows(steps, [&](const ContentRow& step) {
                    return GameRoutineTemplateStep{routine.slug,
                                                   step.integer("sort"),
                                                   step.text("title"),
                                                   step.text("note"),
                                                   step.optionalText("items_note"),
                                                   step.optionalText("location_hint"),
                                                   step.optionalText("requirement_note")};
                });
                // The outer row is still current here, because the nested query advanced a
                // different statement.
                routine.title = row.text("title");
                routine.emoji = row.optionalText("emoji");
                routine.weeklyResetDay = row.optionalInteger("weekly_reset_day");
                routine.description = row.text("description");
                routine.timerKind = row.optionalText("timer_kind");
                routine.estMinutes = row.optionalInteger("est_minutes");
                return routine;
            });
    });
}

// The LEFT JOIN keeps methods that have no detail row; their detail columns then read as NULL. A
// method appears once per matching detail row, so the list is free of repeats only while
// method_slug is unique in money_method_detail. Unqualified columns must exist in just one of the
// two tables, or SQLite reports them as ambiguous.
std::vector<GameMoneyMethod> SQLiteGameDatabase::fetchMoneyMethods() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db,
                                "SELECT slug, name, gp_hr_low, gp_hr_high, category, intensity, requirements_json,\n"
                                "       ironman_ok, wiki_url, est_minutes, sources_json,\n"
                                "       detail_kind, steps_json, inputs_json, outputs_json, xp_json,\n"
                                "       variance_note, wiki_section_anchor\n"
                                "FROM money_method\n"
                                "LEFT JOIN money_method_detail ON money_method_detail.method_slug = money_method.slug\n"
                                "ORDER BY money_method.name COLLATE NOCASE",
                                [](const ContentRow& row) {
                                    GameMoneyMethod method;
                                    method.slug = row.text("slug");
                                    std::string intensityText = row.text("intensity");
                                    const auto intensity = moneyMethodIntensity(intensityText);
                                    // Checked before the JSON columns are decoded, so a row with
                                    // an unknown intensity fails with its intensity text and not
                                    // with a JSON error.
                                    if (!intensity) {
                                        throw GameDatabaseError::invalidMoneyMethodIntensity(std::move(intensityText));
                                    }
                                    method.intensity = *intensity;
                                    method.wikiURL = row.link("wiki_url", "money_method", method.slug);
                                    method.requirements = ContentJsonColumns::decodeRequirements(
                                        row.text("requirements_json"), "money_method", method.slug);
                                    method.ironmanOk = row.flag("ironman_ok");
                                    // Passed on as an optional, which leaves the handling of NULL
                                    // to the decoder, whereas requirements_json above is read as
                                    // required text.
                                    method.sources = ContentJsonColumns::decodeMoneyMethodSources(
                                        row.optionalText("sources_json"), method.slug);
                                    // Takes the whole row instead of single values, so removing a
                                    // detail column from the SELECT can break this call even
                                    // though no column name appears here.
                                    method.detail = ContentJsonColumns::decodeMoneyMethodDetail(row, method.slug);
                                    method.name = row.text("name");
                                    method.gpHrLow = row.integer("gp_hr_low");
                                    method.gpHrHigh = row.integer("gp_hr_high");
                                    method.category = row.text("category");
                                    method.estMinutes = row.optionalInteger("est_minutes");
                                    return method;
                                });
    });
}

std::vector<GameTrainingMethod> SQLiteGameDatabase::fetchTrainingMethods() const {
    return pool_->read([](sqlite::Connection& db) -> std::vector<GameTrainingMethod> {
        // The table is optional in a pack. Its absence gives an empty list, since preparing the
        // SELECT below would fail.
        if (!content::tableExists(db, "training_method")) {
            return {};
        }
        return content::mapRows(
            db,
            "SELECT id, skill, name, xp_hr_low, xp_hr_high, gp_per_xp, requirements_json, wiki_url, unverified\n"
            "FROM training_method\nORDER BY skill COLLATE NOCASE, name COLLATE NOCASE",
            [](const ContentRow& row) {
                GameTrainingMethod method;
                method.id = row.text("id");
                method.wikiURL = row.link("wiki_url", "training_method", method.id);
                // NULL requirements skip the decoder and leave the member as it was
                // default-constructed. Text that is present, even "", goes to the decoder.
                if (const auto text = row.optionalText("requirements_json")) {
                    method.requirements = ContentJsonColumns::decodeRequirements(*text, "training_method", method.id);
                }
                method.isUnverified = row.flag("unverified");
                method.skill = row.text("skill");
                method.name = row.text("name");
                method.xpHrLow = row.integer("xp_hr_low");
                method.xpHrHigh = row.integer("xp_hr_high");
                // Read as a real number because the cost per XP can be a fraction; NULL stays
                // distinct from a cost of 0.
                method.gpPerXp = row.optionalReal("gp_per_xp");
                return method;
            });
    });
}

// Copes with two differences between packs: no spell table gives an empty list, and a spell table
// without an element column still gives full rows. The table test comes first, as the column test
// only makes sense on an existing table.
std::vector<GameSpell> SQLiteGameDatabase::fetchSpells() const {
    return pool_->read([](sqlite::Connection& db) -> std::vector<GameSpell> {
        if (!content::tableExists(db, "spell")) {
            return {};
        }
        // Packs built before spell elements were carried read every spell as having none.
        const std::string element = content::columnExists(db, "spell", "element") ? "element" : "NULL AS element";
        // The text spliced into the SQL is one of the two literals chosen above and holds no value
        // from the pack or the caller.
        return content::mapRows(db,
                                "SELECT slug, name, spellbook, base_max_hit, source_url, source_revision, unverified, " +
                                    element + "\nFROM spell\nORDER BY spellbook COLLATE NOCASE, name COLLATE NOCASE",
                                [](const ContentRow& row) {
                                    std::string slug = row.text("slug");
                                    std::string sourceURL = row.link("source_url", "spell", slug);
                                    const bool unverified = row.flag("unverified");
                                    return GameSpell{std::move(slug),
                                                     row.text("name"),
                                                     row.text("spellbook"),
                                                     row.optionalInteger("base_max_hit"),
                                                     std::move(sourceURL),
                                                     row.optionalInteger("source_revision"),
                                                     unverified,
                                                     row.optionalText("element")};
                                });
    });
}

// Entries come back in ascending level. Gaps and repeated levels in the table are not checked
// here, so an index into the list is not necessarily a level.
std::vector<XPTableEntry> SQLiteGameDatabase::fetchXPTable() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db, "SELECT level, xp\nFROM xp_table\nORDER BY level", [](const ContentRow& row) {
            return XPTableEntry{row.integer("level"), row.integer("xp")};
        });
    });
}

// Combines the single rules row with the list of exempt items. nullopt stands both for a pack
// without the ge_tax table and for a table without the row whose id is 1.
std::optional<GrandExchangeTaxRules> SQLiteGameDatabase::fetchGETaxRules() const {
    return pool_->read([](sqlite::Connection& db) -> std::optional<GrandExchangeTaxRules> {
        if (!content::tableExists(db, "ge_tax")) {
            return std::nullopt;
        }
        auto statement =
            db.prepare("SELECT rate, cap_gp, floor_gp, wiki_url, source_revision\nFROM ge_tax\nWHERE id = 1");
        if (!statement.step()) {
            return std::nullopt;
        }
        // The row wraps the statement and reads from its current position, so the statement must
        // stay alive and must not be stepped again before the last column is read.
        const ContentRow row(statement);
        GrandExchangeTaxRules rules;
        rules.wikiURL = row.link("wiki_url", "ge_tax", "1");
        // Runs as a second statement, so the rules row stays readable for the fields after the
        // loop. This table has no existence check: a pack with a ge_tax row is expected to carry
        // it too. An empty table simply leaves no exempt items.
        auto exempt = db.prepare("SELECT item_id\nFROM ge_tax_exempt_item");
        while (exempt.step()) {
            rules.exemptItemIDs.insert(ContentRow(exempt).integer("item_id"));
        }
        rules.rate = row.real("rate");
        rules.capGP = row.integer("cap_gp");
        rules.floorGP = row.integer("floor_gp");
        rules.sourceRevision = row.integer("source_revision");
        return rules;
    });
}

std::map<std::string, std::string> SQLiteGameDatabase::fetchCATaskNameMap() const {
    return pool_->read([](sqlite::Connection& db) {
        std::map<std::string, std::string> map;
        // Each return in this lambda hands back the same map variable, so its return type can be
        // deduced without being written out.
        if (!content::tableExists(db, "ca_task_name_map")) {
            return map;
        }
        // No ORDER BY is needed for the result, because std::map sorts by key itself. If a slug
        // occurs twice, the row read last wins, and without an order SQLite does not promise which
        // one that is.
        auto statement = db.prepare("SELECT name_slug, task_id\nFROM ca_task_name_map");
        while (statement.step()) {
            const ContentRow row(statement);
            std::string slug = row.text("name_slug");
            std::string taskID = row.text("task_id");
            // Pairs with an empty side are dropped: an empty slug would be a meaningless key, and
            // an empty id would look like a match that leads nowhere.
            if (!slug.empty() && !taskID.empty()) {
                map[std::move(slug)] = std::move(taskID);
            }
        }
        return map;
    });
}

// Uses the same nested scheme as the routine templates: one milestone statement, prepared once and
// rebound for each goal while the outer query is still on its row. A goal without milestones gets
// an empty list and is kept.
std::vector<GameGoalTemplate> SQLiteGameDatabase::fetchGoalTemplates() const {
    return pool_->read([](sqlite::Connection& db) {
        auto milestones = db.prepare(
            "SELECT id, template_slug, sort, title, description, requirements_json\n"
            "FROM goal_template_milestone\nWHERE template_slug = ?\nORDER BY sort");
        return content::mapRows(
            db, "SELECT slug, name, description, wiki_url\nFROM goal_template\nORDER BY name COLLATE NOCASE",
            [&](const ContentRow& row) {
                GameGoalTemplate goal;
                goal.slug = row.text("slug");
                goal.wikiURL = row.link("wiki_url", "goal_template", goal.slug);
                // The previous goal's run has to be reset before the next slug is bound, or the
                // bind would be refused.
                milestones.reset();
                milestones.bindAll(goal.slug);
                goal.milestones = content::mapRows(milestones, [](const ContentRow& milestone) {
                    std::string id = milestone.text("id");
                    // The id is handed to the decoder first and moved into the milestone
                    // afterwards. Milestones have a decoder of their own, separate from the
                    // decodeRequirements used for money and training methods.
                    auto requirements =
                        ContentJsonColumns::decodeGoalMilestoneRequirements(milestone.text("requirements_json"), id);
                    return GameGoalTemplateMilestone{
                        std::move(id),           milestone.text("template_slug"), milestone.integer("sort"),
                        milestone.text("title"), milestone.text("description"),   std::move(requirements)};
                });
                // Read from the outer row, which the milestone query has not moved.
                goal.name = row.text("name");
                goal.description = row.text("description");
                return goal;
            });
    });
}

std::vector<GameLadderStep> SQLiteGameDatabase::fetchLadderSteps() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(
            db, "SELECT sort, boss_slug, why, wiki_url\nFROM ladder_step\nORDER BY sort", [](const ContentRow& row) {
                // The sort number doubles as the row key for link(), so the step with sort 3 is
                // identified as "ladder_step" and "3".
                const std::int64_t sort = row.integer("sort");
                std::string wikiURL = row.link("wiki_url", "ladder_step", std::to_string(sort));
                return GameLadderStep{sort, row.text("boss_slug"), row.text("why"), std::move(wikiURL)};
            });
    });
}

// Factors of one boss are adjacent and in their sort order, ready for grouping in one pass. Unlike
// the routine cadence and the money method intensity, an unrecognised kind does not throw here.
std::vector<GameBossReadinessFactor> SQLiteGameDatabase::fetchBossReadinessFactors() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(
            db,
            "SELECT id, boss_slug, sort, kind, label, weight, skill, level, unlock_slug, item_slug,\n"
            "       predecessor_slug, min_kc\n"
            "FROM boss_readiness_factor\nORDER BY boss_slug, sort",
            [](const ContentRow& row) {
                // An unknown kind reads as a skill factor rather than failing the list.
                const auto kind = bossReadinessFactorKind(row.text("kind")).value_or(BossReadinessFactorKind::skill);
                // Filled by position, with four optional strings among the last six fields, so a
                // swapped pair would compile unnoticed. Which of these columns are set is not
                // checked against kind; NULL ones stay empty.
                return GameBossReadinessFactor{row.text("id"),
                                               row.text("boss_slug"),
                                               row.integer("sort"),
                                               kind,
                                               row.text("label"),
                                               row.integer("weight"),
                                               row.optionalText("skill"),
                                               row.optionalInteger("level"),
                                               row.optionalText("unlock_slug"),
                                               row.optionalText("item_slug"),
                                               row.optionalText("predecessor_slug"),
                                               row.optionalInteger("min_kc")};
            });
    });
}

}  // namespace orvane
