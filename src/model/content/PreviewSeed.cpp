/*
 * Builds a small hand-written set of records that takes the place of the content pack, the
 * hiscores and the cached prices. Every time in it is counted back from the instant passed in, so
 * equal instants give equal seeds. The helpers make one part each and make() puts them together.
 * Records refer to one another by plain ids and slugs, such as "vorkath" or item 561, so a change
 * to one has to be carried through the others by hand.
 */
#include "model/content/PreviewSeed.h"

#include "features/codex/CAPlanner.h"
#include "features/hiscores/HiscoresClient.h"
#include "records/prices/PriceSeriesText.h"

namespace orvane {

namespace {

// The wiki every fixture links to.
constexpr const char* kWikiURL = "https://oldschool.runescape.wiki/";

// The watchlist fixture refers to these three ids. The first item has no buy limit, so the screens
// meet the missing case as well as the limits of 600 and 18'000.
std::vector<GameItem> previewItems() {
    return {
        GameItem{.id = 1,
                 .name = "Seed dibber",
                 .slug = "seed-dibber",
                 .members = true,
                 .highAlch = 4,
                 .buyLimit = std::nullopt,
                 .wikiURL = kWikiURL,
                 .icon = std::nullopt},
        GameItem{.id = 2,
                 .name = "Ultracompost",
                 .slug = "ultracompost",
                 .members = true,
                 .highAlch = 388,
                 .buyLimit = 600,
                 .wikiURL = kWikiURL,
                 .icon = std::nullopt},
        GameItem{.id = 561,
                 .name = "Nature rune",
                 .slug = "nature-rune",
                 .members = false,
                 .highAlch = 108,
                 .buyLimit = 18'000,
                 .wikiURL = kWikiURL,
                 .icon = std::nullopt},
    };
}

// A day of hourly buckets drifting around `base`, the newest an hour before `now`.
std::string previewPriceSeries(Instant now, std::int64_t base, std::int64_t spread) {
    std::vector<PriceTimeseriesPoint> points;
    // Counts down from 24 to 1, so the points are appended oldest first.
    for (int hour = 24; hour >= 1; --hour) {
        // The remainder lies between 0 and 10, so the drift stays within -5 and 5 and is the same
        // on each run. Hour 24 gives 168 % 11 = 3 and a drift of -2; hour 1 gives 7 and a drift of
        // 2.
        const std::int64_t drift = ((hour * 7) % 11) - 5;
        PriceTimeseriesPoint point;
        point.timestamp = now - std::chrono::hours(hour);
        // Both prices take the same drift, so their gap is always the spread. With base 176 and
        // spread 7, the oldest point is 181 over 174 and the newest 185 over 178.
        point.avgHighPrice = base + drift + spread;
        point.avgLowPrice = base + drift;
        // Volumes shrink towards the present: the high side falls from 712 at hour 24 to 413 at
        // hour 1, the low side from 614 to 361.
        point.highPriceVolume = 400 + hour * 13;
        point.lowPriceVolume = 350 + hour * 11;
        points.push_back(point);
    }
    // The cached price keeps its series as text, so the points are encoded here.
    return PriceSeriesText::encode(points);
}

// Leaves the alert fields at their defaults; a caller that wants an alert sets them on the
// returned item.
WatchlistItem previewWatchedItem(std::int64_t itemID, Instant addedAt) {
    WatchlistItem item;
    item.profileID = "preview";
    item.itemID = itemID;
    item.addedAt = addedAt;
    return item;
}

// Either price and the series may be absent: item 1 has a high of 8, no low and no series.
CachedPrice previewCachedPrice(std::int64_t itemID, std::optional<std::int64_t> high, std::optional<std::int64_t> low,
                               Instant fetchedAt, std::optional<std::string> series) {
    CachedPrice price;
    price.itemID = itemID;
    price.high = high;
    price.low = low;
    price.fetchedAt = fetchedAt;
    price.timeseriesJSON = std::move(series);
    return price;
}

void addPreviewWatchlist(PreviewSeed& seed, Instant now) {
    // One fetch time, six minutes back, is shared by all three prices.
    const Instant fetched = now - std::chrono::minutes(6);
    auto rune = previewWatchedItem(561, now - std::chrono::hours(1));
    // The only entry with an alert. Its cached prices of 184 and 176 both lie above the 170 asked
    // for, so the preview shows a price already past its mark.
    rune.alertDirection = WatchlistAlertDirection::above;
    rune.alertPrice = 170;
    // Listed with the latest addition first: 1, 20 and 40 hours ago.
    seed.watchlistItems = {rune, previewWatchedItem(2, now - std::chrono::hours(20)),
                           previewWatchedItem(1, now - std::chrono::hours(40))};
    // Each id appears twice, as the map key and inside the record, and the two must agree for a
    // lookup to give the right item's price.
    seed.watchlistPrices = {
        {561, previewCachedPrice(561, 184, 176, fetched, previewPriceSeries(now, 176, 7))},
        {2, previewCachedPrice(2, 426, 389, fetched, previewPriceSeries(now, 385, 35))},
        {1, previewCachedPrice(1, 8, std::nullopt, fetched, std::nullopt)},
    };
}

std::vector<GameQuest> previewQuests() {
    // Filled in place: a braced temporary makes GCC 12 at -O3 warn falsely
    // that its requirement maps may be used uninitialised.
    std::vector<GameQuest> quests(1);
    // The reference stays valid because the vector already has its one element and does not grow
    // before it is returned.
    auto& quest = quests.front();
    quest.slug = "cooks-assistant";
    quest.name = "Cook's Assistant";
    quest.difficulty = "Novice";
    quest.length = "Short";
    quest.questPoints = 1;
    quest.wikiURL = kWikiURL;
    return quests;
}

std::vector<GameGoalTemplate> previewGoalTemplates() {
    // Named first because its requirement is added afterwards. The template slug must match the
    // slug of the template below, and the id joins that slug to the sort position.
    GameGoalTemplateMilestone milestone{.id = "inferno:0",
                                        .templateSlug = "inferno",
                                        .sort = 0,
                                        .title = "Fire cape obtained",
                                        .description = "Fixture",
                                        .requirements = {}};
    milestone.requirements.facts.push_back({.kind = "item", .slug = "fire-cape", .count = std::nullopt});
    return {GameGoalTemplate{.slug = "inferno",
                             .name = "Inferno",
                             .description = "Fixture inferno template",
                             .wikiURL = kWikiURL,
                             .milestones = {milestone}}};
}

// A single factor carries the whole weight of 100 for this boss. It is a skill factor, so only the
// skill and level are filled and the unlock, item, predecessor and kill count fields stay empty.
std::vector<GameBossReadinessFactor> previewBossReadinessFactors() {
    return {GameBossReadinessFactor{.id = "vorkath-ranged",
                                    .bossSlug = "vorkath",
                                    .sort = 0,
                                    .kind = BossReadinessFactorKind::skill,
                                    .label = "75+ Ranged",
                                    .weight = 100,
                                    .skill = "Ranged",
                                    .level = 75,
                                    .unlockSlug = std::nullopt,
                                    .itemSlug = std::nullopt,
                                    .predecessorSlug = std::nullopt,
                                    .minKC = std::nullopt}};
}

std::vector<GameItemStats> previewItemStats() {
    GameItemStats stats;
    // The id of the first preview item, so a lookup by id finds both the item and these weapon
    // figures.
    stats.itemID = 1;
    stats.slot = DpsEquipmentSlot::weapon;
    stats.bonuses.attack.slash = 82;
    stats.bonuses.strength = 82;
    stats.speedTicks = 4;
    return {stats};
}

// The boss slug and the 750 hitpoints repeat those of the boss record in make(), so keep the two
// in step. The entry is marked as verified, in line with the model's monster list, which holds
// verified stats only.
std::vector<GameMonsterStats> previewMonsterStats() {
    return {GameMonsterStats{.slug = "vorkath-post-quest",
                             .name = "Vorkath",
                             .variant = "Post-quest",
                             .bossSlug = "vorkath",
                             .hitpoints = 750,
                             .defenceLevel = 214,
                             .magicLevel = 150,
                             .stabDef = 26,
                             .slashDef = 108,
                             .crushDef = 108,
                             .magicDef = 240,
                             .rangedDef = 26,
                             .size = 7,
                             .attributesJSON = R"(["dragon","undead","fiery"])",
                             .defenceReductionCapsJSON = std::nullopt,
                             .unverified = false}};
}

HiscoreSnapshot previewHiscoreSnapshot(Instant now) {
    // The fetch time lies 1'080 seconds, or 18 minutes, back. The Overall row is a figure of its
    // own and not the sum of the rows after it, and Sailing shows a skill without a rank. The raw
    // JSON is an empty object, so the skills and activities cannot be rebuilt from it.
    return HiscoreSnapshot{
        .id = "preview",
        .profileID = "preview-profile",
        .fetchedAt = now - std::chrono::seconds(1'080),
        .endpoint = std::string(HiscoresClient::officialBaseURL),
        .rawJSON = "{}",
        .skills = {{.name = "Overall", .rank = 42'000, .level = 2'043, .xp = 210'000'000},
                   {.name = "Attack", .rank = 100'000, .level = 90, .xp = 5'346'332},
                   {.name = "Sailing", .rank = std::nullopt, .level = 1, .xp = 0}},
        .activities = {{.name = "Vorkath", .rank = 210'000, .score = 82}},
    };
}

}  // namespace

PreviewSeed PreviewSeed::make(Instant now) {
    PreviewSeed seed;
    seed.items = previewItems();
    // The slug ties this boss to the achievement, the drop, the readiness factor and the monster
    // stats. The hiscore activity name has to equal the activity in the preview snapshot for its
    // score of 82 to be matched to the boss.
    seed.bosses = {GameBoss{.slug = "vorkath",
                            .name = "Vorkath",
                            .hiscoreActivityName = "Vorkath",
                            .combatLevel = 732,
                            .hitpoints = 750,
                            .wikiURL = kWikiURL,
                            .icon = std::nullopt}};
    seed.quests = previewQuests();
    seed.diaries = {
        GameDiary{.slug = "lumbridge-easy", .region = "Lumbridge", .tier = DiaryTier::easy, .wikiURL = kWikiURL}};
    // The diary slug must be that of the diary above, or the task belongs to no diary in the seed.
    seed.diaryTasks = {GameDiaryTask{.id = "lumbridge-easy-1",
                                     .diarySlug = "lumbridge-easy",
                                     .sort = 1,
                                     .description = "Pick cabbages from the field north of Lumbridge",
                                     .requirements = {}}};
    seed.combatAchievements = {GameCombatAchievement{.id = "vorkath-easy-1",
                                                     .name = "Chop, Chop, Chop",
                                                     .bossSlug = "vorkath",
                                                     .tier = CombatAchievementTier::easy,
                                                     .type = "Kill Count",
                                                     .description = "Kill Vorkath 10 times.",
                                                     .points = 1}};
    // Must come after the achievements are set, since the map is derived from them, by the same
    // function ContentModel::load() falls back to.
    seed.caTaskNameMap = CAPlanner::nameMap(seed.combatAchievements);
    // The one preview task is worth 1 point, so both rewards, at 41 and 161 points, are still
    // ahead.
    seed.caThresholds = {
        GameCAThreshold{.id = "ca-41", .points = 41, .rewardName = "Ghommal's hilt 1", .wikiURL = kWikiURL},
        GameCAThreshold{.id = "ca-161", .points = 161, .rewardName = "Ghommal's hilt 2", .wikiURL = kWikiURL},
    };
    seed.unlockThresholds = {GameUnlockThreshold{
        .id = "farming-45", .skill = "Farming", .level = 45, .unlockName = "Tree patches", .note = std::nullopt}};
    seed.drops = {GameDrop{.id = "vorkath-vorki",
                           .bossSlug = "vorkath",
                           .itemName = "Vorki",
                           .rarityDenominator = 3000,
                           .isVerified = true,
                           .wikiURL = kWikiURL}};
    seed.goalTemplates = previewGoalTemplates();
    seed.ladderSteps = {GameLadderStep{.sort = 0, .bossSlug = "scurrius", .why = "Fixture", .wikiURL = kWikiURL}};
    seed.bossReadinessFactors = previewBossReadinessFactors();
    seed.itemStats = previewItemStats();
    seed.monsterStats = previewMonsterStats();
    seed.currentSnapshot = previewHiscoreSnapshot(now);
    // Copies the current snapshot, so it must be set first; the history then holds exactly that
    // one entry.
    seed.snapshots = {*seed.currentSnapshot};
    seed.contentGeneratedAt = now - std::chrono::seconds(3'600);
    addPreviewWatchlist(seed, now);
    const char* const skillNames[] = {"Overall",   "Attack",    "Defence",    "Strength",     "Hitpoints",
                                      "Ranged",    "Prayer",    "Magic",      "Cooking",      "Woodcutting",
                                      "Fletching", "Fishing",   "Firemaking", "Crafting",     "Smithing",
                                      "Mining",    "Herblore",  "Agility",    "Thieving",     "Slayer",
                                      "Farming",   "Runecraft", "Hunter",     "Construction", "Sailing"};
    for (const char* name : skillNames) {
        // The position is the list's size before the entry is added, so it counts from 0: Overall
        // gets 0, Attack 1 and Sailing, the last of the 25 names, 24. Reordering the names above
        // renumbers them.
        seed.skillOrder.push_back({static_cast<std::int64_t>(seed.skillOrder.size()), name});
    }
    return seed;
}

}  // namespace orvane
