/*
 * Builds fixed account data for renderings, with times counted back from the caller's now, so ages
 * look the same on each run. The skill table feeds snapshotAt, which lowers experience for older
 * days. pageState strings such snapshots into a history and adds gear and item names, while
 * sheetState passes the newest snapshot with a few goals through the real audit builder. Profile
 * id "p1" ties the snapshots, gear and report together.
 */
#include "AccountPreviewFixture.h"

#include <array>
#include <chrono>
#include <string>

#include "features/audit/AccountAuditBuilder.h"

namespace orvane {

namespace {

using std::chrono::hours;

// A missing rank stands for an unranked skill, as in the Runecraft row.
struct SkillLine {
    const char* name;
    std::int64_t level;
    std::int64_t xp;
    std::optional<std::int64_t> rank;
};

constexpr std::array<SkillLine, 24> skillLines{{
    {"Overall", 1712, 48'210'554, 312'044}, {"Attack", 82, 2'421'355, 401'220},
    {"Defence", 80, 1'986'068, 398'515},    {"Strength", 90, 5'346'332, 310'022},
    {"Hitpoints", 88, 4'385'776, 355'710},  {"Ranged", 91, 5'902'831, 244'816},
    {"Prayer", 70, 737'627, 420'117},       {"Magic", 85, 3'258'594, 300'105},
    {"Cooking", 75, 1'210'421, 612'004},    {"Woodcutting", 71, 847'388, 590'331},
    {"Fletching", 70, 745'001, 508'220},    {"Fishing", 76, 1'336'443, 401'773},
    {"Firemaking", 66, 501'023, 650'114},   {"Crafting", 61, 302'288, 611'990},
    {"Smithing", 60, 273'742, 588'301},     {"Mining", 62, 335'921, 540'633},
    {"Herblore", 58, 224'466, 480'902},     {"Agility", 68, 605'032, 370'448},
    {"Thieving", 65, 449'428, 402'776},     {"Slayer", 79, 1'837'081, 250'339},
    {"Farming", 72, 899'257, 410'520},      {"Runecraft", 55, 166'636, std::nullopt},
    {"Hunter", 63, 368'599, 498'001},       {"Construction", 64, 407'015, 512'660},
}};

// The position of a name becomes its id in pageState: Overall is 0, Attack 1 and Construction 23.
const std::array<std::string, 24> skillOrderNames{
    "Overall",  "Attack",      "Defence",   "Strength", "Hitpoints",  "Ranged",    "Prayer",   "Magic",
    "Cooking",  "Woodcutting", "Fletching", "Fishing",  "Firemaking", "Crafting",  "Smithing", "Mining",
    "Herblore", "Agility",     "Thieving",  "Slayer",   "Farming",    "Runecraft", "Hunter",   "Construction"};

GameItem item(std::int64_t id, const std::string& name) {
    GameItem made;
    made.id = id;
    made.name = name;
    return made;
}

// daysBack lowers the experience, while index only goes into the id. Levels, ranks and activities
// are the same in each snapshot.
HiscoreSnapshot snapshotAt(Instant fetchedAt, int daysBack, int index) {
    HiscoreSnapshot snapshot;
    snapshot.id = "snapshot-" + std::to_string(index);
    snapshot.profileID = "p1";
    snapshot.fetchedAt = fetchedAt;
    snapshot.endpoint = "https://secure.runescape.com/m=hiscore_oldschool/index_lite.json?player=Iron%20Orvane";
    // Earlier snapshots hold a little less experience.
    const std::int64_t behind = static_cast<std::int64_t>(daysBack) * 41'000;
    for (const auto& line : skillLines) {
        // Only the Overall row has a level above 1000, and it loses the full amount; the 23 skills
        // lose a 23rd each. Two days back that is 82,000 for Overall, giving 48,128,554, and 3,565
        // for a skill. The floor at zero matters for long histories: Runecraft reaches it 94 days
        // back.
        const std::int64_t xp = std::max<std::int64_t>(0, line.xp - (line.level > 1000 ? behind : behind / 23));
        snapshot.skills.push_back({line.name, line.rank, line.level, xp});
    }
    // The rows cover entries with both numbers, with neither, and with only the second, including
    // a zero.
    snapshot.activities = {
        {"League Points", std::nullopt, std::nullopt},
        {"Clue Scrolls (all)", 188'204, 142},
        {"Clue Scrolls (hard)", 90'115, 61},
        {"Abyssal Sire", std::nullopt, 0},
        {"Barrows Chests", 120'331, 311},
        {"Chambers of Xeric", 88'702, 54},
        {"General Graardor", std::nullopt, 38},
        {"Giant Mole", 210'404, 77},
        {"Kraken", 98'210, 1'204},
        {"Tempoross", 60'388, 95},
        {"Vorkath", 71'022, 402},
        {"Wintertodt", 301'877, 560},
        {"Zulrah", 64'119, 1'873},
    };
    return snapshot;
}

}  // namespace

// A count of zero gives a page with a profile and gear but no snapshots and no current one.
AccountPageState AccountPreviewFixture::pageState(Instant now, int snapshotCount) {
    AccountPageState state;
    state.rsn = "Iron Orvane";
    state.accountType = AccountType::ironman;
    PlayerProfile profile;
    profile.id = "p1";
    profile.name = "Iron Orvane";
    profile.rsn = "Iron Orvane";
    profile.accountType = AccountType::ironman;
    profile.isActive = true;
    state.profiles = {profile};
    for (int i = 0; i < snapshotCount; ++i) {
        // Newest first: index 0 is 2 hours old and index 11, the last by default, is 266 hours
        // old.
        state.snapshots.push_back(snapshotAt(now - hours(2) - hours(24 * i), i, i));
    }
    // front() needs a non-empty list, and it is the newest entry because the loop runs backwards
    // in time.
    if (!state.snapshots.empty()) {
        state.currentSnapshot = state.snapshots.front();
    }
    for (std::size_t i = 0; i < skillOrderNames.size(); ++i) {
        state.skillOrder.push_back({static_cast<std::int64_t>(i), skillOrderNames[i]});
    }
    state.gearSnapshots = {GearSnapshot{"g1", "p1", "e1", now - hours(5), "runelite_connect", 9}};
    // Item 90001 has no entry in the item list below, so the page also gets a piece of gear it
    // cannot name from that list. The arrows have a quantity of 84, the rest 1.
    state.latestGearItems = {{0, 10828, 1}, {1, 21295, 1}, {2, 6585, 1},   {3, 12926, 1},  {4, 12492, 1},
                             {7, 12494, 1}, {9, 7462, 1},  {10, 13239, 1}, {12, 90001, 1}, {13, 11212, 84}};
    state.items = {item(10828, "Helm of neitiznot"),
                   item(21295, "Infernal cape"),
                   item(6585, "Amulet of fury"),
                   item(12926, "Toxic blowpipe"),
                   item(12492, "Blessed d'hide body (Guthix)"),
                   item(12494, "Blessed d'hide chaps (Guthix)"),
                   item(7462, "Barrows gloves"),
                   item(13239, "Pegasian boots"),
                   item(11212, "Dragon arrow")};
    return state;
}

// The report is not written by hand: it holds what the builder finds in this input, so a change to
// the audit's rules changes the rendering too.
AccountAuditSheetState AccountPreviewFixture::sheetState(Instant now) {
    AccountAuditInput input;
    // Zero days back gives the same figures as the newest snapshot of pageState.
    input.snapshot = snapshotAt(now - hours(2), 0, 0);
    // The snapshot falls just short of all three: Agility 68 of 70, Herblore 58 of 60 and Prayer
    // 70 of 74. Only the second carries a text of its own.
    input.unlockThresholds = {{"u1", "Agility", 70, "Shilo Village stepping stones", std::nullopt},
                              {"u2", "Herblore", 60, "Antifire potions", "Because antifires make dragon trips safer."},
                              {"u3", "Prayer", 74, "Rigour", std::nullopt}};
    GameQuest quest;
    quest.slug = "the-fremennik-isles";
    quest.name = "The Fremennik Isles";
    // Both levels are already met, with Construction at 64 and Agility at 68.
    quest.requirements = {{{"Construction", 20}, {"Agility", 40}}, {}};
    input.quests = {quest};
    input.diaries = {{"varrock-hard", "Varrock", DiaryTier::hard, ""}};
    // The first task asks for nothing, and the second for Woodcutting 57, which the account's 71
    // covers.
    input.diaryTasks = {{"vh1", "varrock-hard", 1, "Trade furs with the Fancy Dress Seller for a spottier cape.", {}},
                        {"vh2", "varrock-hard", 2, "Make a Waka Canoe near Edgeville.", {{{"Woodcutting", 57}}, {}}}};
    // The same quest is both tracked and completed, and it is not in the quest list above.
    input.trackedQuestSlugs = {"cooks-assistant"};
    input.completedQuestSlugs = {"cooks-assistant"};
    AccountAuditSheetState state;
    // Dated one hour after the snapshot it was built from.
    state.latestAuditReport = StoredAuditReport{"r1", "p1", now - hours(1), AccountAuditBuilder::build(input)};
    state.hasActiveProfile = true;
    return state;
}

}  // namespace orvane
