/*
 * Derives records from an event's "extra" object, with derive choosing the branch by exact
 * upper-case type. A branch returns empty writes when the fields it needs are missing, and so does
 * an unknown type. Quest, diary area, boss and task names go through EventSlug::make to become
 * keys. The task-name map passed in by the caller can replace a combat-achievement name with the
 * key it maps to.
 */
#include "events/DinkEventDerivation.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "events/EventPayload.h"
#include "events/EventSlug.h"
#include "events/IsoDuration.h"
#include "events/LenientJson.h"
#include "foundation/Json.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

std::optional<std::string> text(const Json& object, std::string_view key) {
    return lenient::text(payload::find(&object, key));
}

std::optional<std::int64_t> integer(const Json& object, std::string_view key) {
    return lenient::integer(payload::find(&object, key));
}

// Loot values saturate instead of overflowing.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        // An overflowing product has no zero factor, so equal signs mean it was too large and
        // differing signs too small.
        return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return product;
}

DerivedEventWrites killCount(const Json& extra) {
    const auto boss = text(extra, "boss");
    const auto count = integer(extra, "count");
    // Boss and count are required; a missing time leaves seconds unset, and a missing flag reads
    // as not a personal best.
    if (!boss || !count) {
        return {};
    }
    const auto time = text(extra, "time");
    return DerivedEventWrites::of(DerivedKillCount{
        .bossName = *boss,
        .bossSlug = EventSlug::make(*boss),
        .count = *count,
        .seconds = time ? IsoDuration::seconds(*time) : std::nullopt,
        .isPersonalBest = lenient::numericFlag(payload::find(&extra, "isPersonalBest")).value_or(false),
    });
}

DerivedEventWrites levelledSkills(const Json& extra) {
    const Json* skills = payload::find(&extra, "levelledSkills");
    if (skills == nullptr || !skills->is_object()) {
        return {};
    }
    std::vector<DerivedLevel> levels;
    // Object members come in key order, which is the ordinal order of the names.
    for (const auto& [skill, value] : skills->items()) {
        // A skill whose level does not read is skipped, and the others still count.
        if (const auto level = lenient::integer(&value)) {
            levels.push_back({.skill = skill, .level = *level, .xp = std::nullopt, .boostedLevel = std::nullopt});
        }
    }
    return levels.empty() ? DerivedEventWrites{} : DerivedEventWrites::of(std::move(levels));
}

// Fixes completed to true for the quest, diary and combat-achievement branches, which have no
// unfinished state to report.
DerivedEventWrites completion(std::string entityType, std::string entityKey) {
    return DerivedEventWrites::of(DerivedCompletion{std::move(entityType), std::move(entityKey), true});
}

DerivedEventWrites combatAchievement(const Json& extra, const PlayerEventDerivation::CATaskNameMap& caTaskNameMap) {
    const auto task = text(extra, "task");
    if (!task) {
        return {};
    }
    std::string slug = EventSlug::make(*task);
    // An empty mapped value counts as no mapping, so the fact is kept under the slugged name as
    // "ca_task_name" and not under an empty key.
    if (const auto mapped = caTaskNameMap.find(slug); mapped != caTaskNameMap.end() && !mapped->second.empty()) {
        return completion("ca_task", mapped->second);
    }
    // Logged where the fact is written: derivation also runs for reading.
    return completion("ca_task_name", std::move(slug));
}

DerivedEventWrites loot(const Json& extra) {
    const Json* items = payload::find(&extra, "items");
    if (items == nullptr || items->empty() || !payload::isArrayOfObjects(*items)) {
        return {};
    }
    DerivedLoot drop{.npcName = text(extra, "source"), .items = {}, .valueGP = 0};
    for (const Json& element : *items) {
        const auto name = text(element, "name");
        const auto quantity = integer(element, "quantity");
        // An item without a name or quantity is left out of both the list and the total.
        if (!name || !quantity) {
            continue;
        }
        DerivedLootItem item{
            .itemID = integer(element, "id"),
            .name = *name,
            .quantity = *quantity,
            .priceEach = integer(element, "priceEach"),
        };
        // An unpriced item adds 0 but stays in the list: 3 at 200 each plus 5 unpriced gives 600.
        // The value must be added before item is moved from on the next line.
        drop.valueGP = saturatingAdd(drop.valueGP, saturatingMultiply(item.quantity, item.priceEach.value_or(0)));
        drop.items.push_back(std::move(item));
    }
    // If every element was skipped, nothing is written, rather than a drop with no items.
    if (drop.items.empty()) {
        return {};
    }
    return DerivedEventWrites::of(std::move(drop));
}

std::optional<std::string> deathLocation(const Json& extra) {
    const Json* location = payload::find(&extra, "location");
    if (location == nullptr || !location->is_object()) {
        return std::nullopt;
    }
    const auto region = integer(*location, "regionId");
    // The region is the base of the text, so a plane without one is not reported.
    if (!region) {
        return std::nullopt;
    }
    std::string description = fmt::format("Region {}", *region);
    // Tests that the plane is present, not that it is non-zero: region 12850 with plane 0 gives
    // "Region 12850 (plane 0)".
    if (const auto plane = integer(*location, "plane")) {
        description += fmt::format(" (plane {})", *plane);
    }
    return description;
}

DerivedEventWrites death(const Json& extra) {
    DerivedDeath record{
        .killer = text(extra, "killerName"),
        .location = deathLocation(extra),
        .valueLostGP = integer(extra, "valueLost"),
    };
    // Any one of the three is enough for a record; the missing ones stay unset.
    if (!record.killer && !record.location && !record.valueLostGP) {
        return {};
    }
    return DerivedEventWrites::of(std::move(record));
}

}  // namespace

DerivedEventWrites DinkEventDerivation::derive(std::string_view type, const Json& extra,
                                               const PlayerEventDerivation::CATaskNameMap& caTaskNameMap) {
    if (type == "KILL_COUNT") {
        return killCount(extra);
    }
    if (type == "LEVEL") {
        return levelledSkills(extra);
    }
    if (type == "QUEST") {
        const auto quest = text(extra, "questName");
        return quest ? completion("quest", EventSlug::make(*quest)) : DerivedEventWrites{};
    }
    if (type == "ACHIEVEMENT_DIARY") {
        const auto area = text(extra, "area");
        const auto difficulty = text(extra, "difficulty");
        // Both parts are needed for the key. The area is slugged while the difficulty is only
        // lower-cased, so "Hard" ends the key with "-hard".
        return area && difficulty
                   ? completion("achievement_diary", EventSlug::make(*area) + "-" + unicodeLowercased(*difficulty))
                   : DerivedEventWrites{};
    }
    if (type == "COMBAT_ACHIEVEMENT") {
        return combatAchievement(extra, caTaskNameMap);
    }
    if (type == "COLLECTION") {
        const auto item = text(extra, "itemName");
        return item ? DerivedEventWrites::of(DerivedCollectionLog{*item}) : DerivedEventWrites{};
    }
    if (type == "PET") {
        const auto pet = text(extra, "petName");
        return pet ? DerivedEventWrites::of(DerivedPet{*pet}) : DerivedEventWrites{};
    }
    if (type == "LOOT") {
        return loot(extra);
    }
    if (type == "DEATH") {
        return death(extra);
    }
    return {};
}

}  // namespace orvane
