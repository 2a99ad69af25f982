/*
 * Builds a drill scenario from one content row in two stages. Four JSON columns are first parsed
 * into plain values, with the actors held as ActorDTO so that an absent field stays
 * distinguishable from a given one. decode then turns the DTOs into scenario actors, derives the
 * timing rules from the first attacker, the content rules or fixed defaults, and passes the
 * assembled definition through normalised(). A JSON failure is reported with the column and the
 * row's slug.
 */
#include "storage/content/DrillScenarioRowDecoder.h"

#include <algorithm>
#include <charconv>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/UnicodeWhitespace.h"
#include "storage/content/ContentJsonColumns.h"
#include "storage/content/GameDatabaseError.h"

namespace orvane {

namespace {

// Stands in for the attack cycle when neither an attacker nor the content rules give one, and for
// the cycle behind the default cue lead when there is no attacker.
constexpr std::int64_t defaultCycleTicks = 8;
constexpr std::size_t summaryLength = 160;

// An actor as written in the JSON. The optionals keep "not given" apart from a given value:
// asScenarioActor fills the gaps later, while decode still needs to know which actor declared a
// melee range.
struct ActorDTO {
    std::string id;
    std::string kind;
    std::int64_t size = 0;
    TilePoint spawn;
    std::optional<std::vector<std::string>> styles;
    std::optional<std::int64_t> cycleTicks;
    std::optional<std::int64_t> firstAttackTick;
    std::optional<std::int64_t> staggerTicks;
    std::optional<std::int64_t> maxHit;
    std::optional<std::int64_t> meleeRange;
};

// The first two numbers of a tile array; further numbers are ignored.
TilePoint tile(const Json& value, std::string_view key) {
    const Json& array = json::requireArray(value, key);
    std::vector<std::int64_t> numbers;
    for (const Json& number : array) {
        numbers.push_back(json::asInt(number, key));
    }
    // Must come before the indexing below: [5] is rejected, while [5, 7] and [5, 7, 9] both become
    // x 5, y 7.
    if (numbers.size() < 2) {
        throw JsonDecodingError(std::string(key), "a tile needs x and y");
    }
    return {numbers[0], numbers[1]};
}

ArenaMap decodeArena(const Json& value) {
    // A set, so a tile listed twice in the JSON is blocked once.
    std::set<TilePoint> blocked;
    for (const Json& entry : json::requireArray(json::requireMember(value, "blocked"), "blocked")) {
        blocked.insert(tile(entry, "blocked"));
    }
    return ArenaMap::make(json::requireInt(value, "width"), json::requireInt(value, "height"), std::move(blocked));
}

std::vector<ActorDTO> decodeActors(const Json& value) {
    std::vector<ActorDTO> actors;
    for (const Json& object : json::requireArray(value)) {
        json::requireObject(object);
        ActorDTO actor;
        actor.id = json::requireString(object, "id");
        actor.kind = json::requireString(object, "kind");
        actor.size = json::requireInt(object, "size");
        actor.spawn = tile(json::requireMember(object, "spawn"), "spawn");
        if (const Json* styles = json::member(object, "styles")) {
            // Creates the vector before the loop, because push_back below needs one to work on
            // even for the first style.
            actor.styles.emplace();
            for (const Json& style : json::requireArray(*styles, "styles")) {
                actor.styles->push_back(json::asString(style, "styles"));
            }
        }
        actor.cycleTicks = json::optionalInt(object, "cycle_ticks");
        actor.firstAttackTick = json::optionalInt(object, "first_attack_tick");
        actor.staggerTicks = json::optionalInt(object, "stagger_ticks");
        actor.maxHit = json::optionalInt(object, "max_hit");
        actor.meleeRange = json::optionalInt(object, "melee_range");
        actors.push_back(std::move(actor));
    }
    return actors;
}

TilePoint decodePlayerSpawn(const Json& value) { return tile(json::requireMember(value, "spawn"), "spawn"); }

// Leaves an absent number absent, so that decode can choose the fallback for those it uses. The
// healers and dodge blocks are set only when the JSON has them.
DrillScenarioContentRules decodeContentRules(const Json& value) {
    json::requireObject(value);
    DrillScenarioContentRules rules;
    rules.hitpoints = json::optionalInt(value, "hitpoints");
    rules.cueLeadTicks = json::optionalInt(value, "cue_lead_ticks");
    rules.spearCycleTicks = json::optionalInt(value, "spear_cycle_ticks");
    rules.shieldCycleTicks = json::optionalInt(value, "shield_cycle_ticks");
    rules.post75CycleReductionTicks = json::optionalInt(value, "post75_cycle_reduction_ticks");
    rules.aoeResponseTicks = json::optionalInt(value, "aoe_response_ticks");
    rules.normalCycleTicks = json::optionalInt(value, "normal_cycle_ticks");
    rules.enragedCycleTicks = json::optionalInt(value, "enraged_cycle_ticks");
    rules.enrageAtHP = json::optionalInt(value, "enrage_at_hp");
    if (const Json* healers = json::member(value, "healers")) {
        json::requireObject(*healers, "healers");
        // The braces are matched by position, so the order of these reads must not change. A
        // missing tag_redirects counts as true.
        rules.healers = DrillHealerContentRules{json::optionalInt(*healers, "count"),
                                                json::optionalInt(*healers, "spawn_at_hp"),
                                                json::optionalInt(*healers, "spawn_at_pct"),
                                                json::optionalInt(*healers, "spawn_at_tick"),
                                                json::optionalString(*healers, "path_to"),
                                                json::optionalBool(*healers, "tag_redirects").value_or(true)}
                            .normalised();
    }
    if (const Json* dodge = json::member(value, "dodge")) {
        json::requireObject(*dodge, "dodge");
        DrillSolDodgeRules rulesOfDodge;
        rulesOfDodge.spear1 = json::optionalString(*dodge, "spear_1").value_or(rulesOfDodge.spear1);
        rulesOfDodge.spear2 = json::optionalString(*dodge, "spear_2").value_or(rulesOfDodge.spear2);
        // Missing, zero and negative all end up as 1 tile.
        rulesOfDodge.shield1Tiles = std::max<std::int64_t>(json::optionalInt(*dodge, "shield_1_tiles").value_or(1), 1);
        // Unlike shield_1_tiles, a missing value leaves the field at its own default instead of
        // setting 1.
        if (const auto tiles = json::optionalInt(*dodge, "shield_2_tiles")) {
            rulesOfDodge.shield2Tiles = std::max<std::int64_t>(*tiles, 1);
        }
        rules.dodge = rulesOfDodge;
    }
    return rules;
}

DrillScenarioActor asScenarioActor(const ActorDTO& dto) {
    DrillScenarioActor actor;
    actor.id = dto.id;
    actor.kind = dto.kind;
    actor.label = DrillScenarioRowDecoder::label(dto.id, dto.kind);
    actor.size = dto.size;
    actor.spawn = dto.spawn;
    // A given cycle is raised to at least 2 ticks, so 0 or 1 becomes 2; a missing one becomes 4.
    actor.cycleTicks = dto.cycleTicks ? std::max<std::int64_t>(*dto.cycleTicks, 2) : 4;
    actor.staggerTicks = std::max<std::int64_t>(dto.staggerTicks.value_or(0), 0);
    // Uses the two values bounded just above, so it must come after them. With a cycle of 8 and a
    // stagger of 3 the first attack defaults to tick 11.
    actor.firstAttackTick = dto.firstAttackTick.value_or(actor.cycleTicks + actor.staggerTicks);
    actor.styles = dto.styles.value_or(std::vector<std::string>{});
    actor.maxHit = dto.maxHit.value_or(0);
    actor.meleeRange = dto.meleeRange.value_or(1);
    return actor.normalised();
}

// Runs one column's decoder and supplies a callback that builds the error for a failure, naming
// for example drill_scenario.arena_json and the slug.
template <typename Decode>
auto decodeJSON(const std::string& text, Decode&& decode, const std::string& slug, std::string_view column) {
    return ContentJsonColumns::decode(text, std::forward<Decode>(decode), [&] {
        return GameDatabaseError::invalidTeachingJSON("drill_scenario." + std::string(column), slug);
    });
}

// Strict integer text: an optional sign and ASCII digits within range.
std::optional<std::int64_t> decimalInteger(std::string_view text) {
    // from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: "2a" parses as 2 but stops before the a, so it yields
    // nothing. A number too large for 64 bits is caught by error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size() && seen < count; ++seen) {
        ++i;
        // Bytes of the form 10xxxxxx continue the current UTF-8 character. Skipping them keeps é,
        // which can take two bytes, whole and counted once.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return std::string(text.substr(0, i));
}

}  // namespace

std::string DrillScenarioRowDecoder::label(std::string_view id, std::string_view kind) {
    if (kind == "jad") {
        if (id == "jad" || id == "jad1") {
            return "Jad";
        }
        // Tried before the plain jad prefix: jad-2 gives 2 here, whereas the text after jad would
        // be read as minus 2. An id such as jad-x fails both attempts and ends as plain Jad.
        if (id.starts_with("jad-") && id.size() > 4) {
            if (const auto n = decimalInteger(id.substr(4))) {
                return "Jad " + std::to_string(*n);
            }
        }
        if (id.starts_with("jad")) {
            if (const auto n = decimalInteger(id.substr(3))) {
                return "Jad " + std::to_string(*n);
            }
        }
        return "Jad";
    }
    if (kind == "healer") {
        if (!id.empty() && id.back() >= '0' && id.back() <= '9') {
            return std::string("H") + id.back();
        }
        return "Healer";
    }
    if (kind == "zuk") {
        return "Zuk";
    }
    if (kind == "shield") {
        return "Shield";
    }
    if (kind == "sol") {
        return "Sol";
    }
    return std::string(id);
}

std::string DrillScenarioRowDecoder::summary(std::string_view title, const std::optional<std::string>& provenance) {
    if (!provenance || provenance->empty()) {
        return std::string(title);
    }
    std::string flattened = *provenance;
    // Line breaks become spaces first, so a sentence wrapped over two lines reads as one.
    std::replace(flattened.begin(), flattened.end(), '\n', ' ');
    const std::string_view text = whitespace::trim(flattened);
    // The first period ends the sentence, so "Tested. Then tuned." gives "Tested.". Text that
    // starts with a period has nothing before it and falls through to the length cut.
    if (const auto stop = text.find('.'); stop != std::string_view::npos) {
        const std::string_view sentence = whitespace::trim(text.substr(0, stop));
        if (!sentence.empty()) {
            return std::string(sentence) + ".";
        }
    }
    return firstCodePoints(text, summaryLength);
}

DrillScenarioDefinition DrillScenarioRowDecoder::decode(const ContentRow& row) {
    // Read first because the JSON errors below name the row by its slug.
    const std::string slug = row.text("slug");
    const ArenaMap map = decodeJSON(row.text("arena_json"), decodeArena, slug, "arena_json");
    const auto actorDTOs = decodeJSON(row.text("actors_json"), decodeActors, slug, "actors_json");
    const TilePoint playerSpawn = decodeJSON(row.text("player_json"), decodePlayerSpawn, slug, "player_json");
    const auto contentRules = decodeJSON(row.text("rules_json"), decodeContentRules, slug, "rules_json");
    const std::string verification = row.text("verification");
    const auto provenance = row.optionalText("provenance");

    std::vector<DrillScenarioActor> actors;
    std::transform(actorDTOs.begin(), actorDTOs.end(), std::back_inserter(actors), asScenarioActor);

    // Actor order matters: the first attacker in the JSON sets the attack cycle for the scenario's
    // rules.
    const auto primary = std::find_if(actors.begin(), actors.end(), [](const DrillScenarioActor& actor) {
        return DrillScenarioDefinition::isAttackerKind(actor.kind);
    });
    const std::optional<std::int64_t> primaryCycle =
        primary == actors.end() ? std::nullopt : std::optional(primary->cycleTicks);
    // Searches the DTOs, not the actors, because asScenarioActor has already replaced a missing
    // range with 1. The first actor that declares one counts, whatever its kind.
    const auto declaredMeleeRange = std::find_if(actorDTOs.begin(), actorDTOs.end(),
                                                 [](const ActorDTO& actor) { return actor.meleeRange.has_value(); });

    DrillRules base;
    // Falls back in order: the first attacker's cycle, the spear cycle, the normal cycle, then 8.
    base.attackCycleTicks = primaryCycle.value_or(
        contentRules.spearCycleTicks.value_or(contentRules.normalCycleTicks.value_or(defaultCycleTicks)));
    // Without a given lead, takes one tick less than the cycle, held between 1 and 3: a cycle of 8
    // gives 7 and so 3, a cycle of 3 gives 2.
    base.cueLeadTicks = contentRules.cueLeadTicks.value_or(
        std::clamp<std::int64_t>(primaryCycle.value_or(defaultCycleTicks) - 1, 1, 3));
    base.meleeRange = declaredMeleeRange == actorDTOs.end() ? 1 : *declaredMeleeRange->meleeRange;
    // These settings do not depend on the row; the arena size given in the JSON travels in
    // definition.map instead.
    base.arenaWidth = 11;
    base.arenaHeight = 11;
    base.healerTagRedirects = true;
    base.shieldMoveCadenceTicks = 2;
    base.bossHPDrainPerAttack = 40;
    base.aoeResponseTicks = 3;

    // Both counts must be taken before actors is moved into the definition below, after which its
    // contents can no longer be relied on.
    const auto healerActors = std::count_if(actors.begin(), actors.end(),
                                            [](const DrillScenarioActor& actor) { return actor.kind == "healer"; });
    const auto attackers = std::count_if(actors.begin(), actors.end(), [](const DrillScenarioActor& actor) {
        return DrillScenarioDefinition::isAttackerKind(actor.kind);
    });
    const auto& healers = contentRules.healers;

    DrillScenarioDefinition definition;
    definition.slug = slug;
    definition.title = row.text("title");
    definition.category = row.text("category");
    definition.summary = summary(definition.title, provenance);
    definition.verification = verification;
    definition.map = map;
    definition.actors = std::move(actors);
    definition.playerSpawn = playerSpawn;
    // Needs the cycle and cue lead settled above, and must be set before make reads base.
    base.travelTicks = DrillRules::boundedCueLead(base.attackCycleTicks, base.cueLeadTicks);
    definition.rules = DrillRules::make(base);
    definition.contentRules = contentRules;
    // A given count wins even when it is 0, since the test is for presence; otherwise the healers
    // among the actors are counted.
    definition.healerCount = healers && healers->count ? *healers->count : healerActors;
    definition.healerSpawnAtHPPercent = healers && healers->spawnAtPct ? *healers->spawnAtPct : 60;
    // Three or more attackers get a third warm-up cycle.
    definition.warmupCycles = attackers > 2 ? 3 : 2;
    definition.defaultInventory = {{DrillSupply::Kind::shark, 4},
                                   {DrillSupply::Kind::karambwan, 2},
                                   {DrillSupply::Kind::brew, 2},
                                   {DrillSupply::Kind::restore, 2}};
    definition.provenance = provenance;
    return definition.normalised();
}

}  // namespace orvane
