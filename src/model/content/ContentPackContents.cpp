/*
 * Fills one struct by calling the pack's readers one after another. An error from a list reader
 * passes straight to the caller, so a half-filled struct is never returned; the grave minutes
 * alone have handlers that let the read go on.
 */
#include "model/content/ContentPackContents.h"

#include "foundation/AppLog.h"
#include "model/preferences/SettingTextParsing.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {

ContentPackContents ContentPackContents::read(const GameDatabase& database) {
    ContentPackContents contents;
    contents.items = database.fetchItems();
    contents.bosses = database.fetchBosses();
    contents.quests = database.fetchQuests();
    contents.diaries = database.fetchDiaries();
    contents.diaryTasks = database.fetchDiaryTasks();
    contents.combatAchievements = database.fetchCombatAchievements();
    contents.caThresholds = database.fetchCAThresholds();
    contents.unlockThresholds = database.fetchUnlockThresholds();
    contents.farmingPatches = database.fetchFarmingPatches();
    contents.skillOrder = database.fetchSkillOrder();
    contents.growthTimes = database.fetchGrowthTimes();
    contents.routineTemplates = database.fetchRoutineTemplates();
    contents.moneyMethods = database.fetchMoneyMethods();
    contents.xpTable = database.fetchXPTable();
    contents.drops = database.fetchDrops();
    contents.goalTemplates = database.fetchGoalTemplates();
    contents.ladderSteps = database.fetchLadderSteps();
    contents.bossReadinessFactors = database.fetchBossReadinessFactors();
    contents.guides = database.fetchGuides();
    contents.clueSteps = database.fetchClueSteps();
    contents.slayerMasters = database.fetchSlayerMasters();
    contents.slayerTasks = database.fetchSlayerTasks();
    // These two reads stand outside the try block below, so an error in either ends the whole
    // read, while an absent value is just an empty optional.
    contents.generatedAtText = database.metadataValue("generated_at");
    contents.schemaVersion = database.metadataValue("schema_version");
    try {
        // A text that parses to 10 replaces the 15 the struct starts with. An absent value, or one
        // that does not parse as a whole number, skips the assignment and leaves the 15.
        if (const auto text = database.metadataValue("grave_minutes")) {
            if (const auto minutes = SettingTextParsing::decimalInteger(*text)) {
                contents.graveMinutes = *minutes;
            }
        }
    } catch (const GameDatabaseError& error) {
        // An unreadable value keeps the default.
        AppLog::warning("ContentPack", std::string("grave_minutes unreadable: ") + error.what());
    } catch (const sqlite::SqliteError& error) {
        // Only the two database error types are caught here; any other exception still ends the
        // read.
        AppLog::warning("ContentPack", std::string("grave_minutes unreadable: ") + error.what());
    }
    return contents;
}

}  // namespace orvane
