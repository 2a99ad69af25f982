/*
 * Turns one JSON request about a fight into the engine's figures as JSON. The text goes through
 * DpsProbeRequest::parse, engineInput replaces the ids and names in it with the stats held in
 * Content, DpsEngine::calculate does the arithmetic and report lays out the answer. run lets a
 * DpsProbeError through to its caller, while runLine answers with the error's text, so that one
 * bad request need not end a batch. Content is only read once loadContent has filled it, so one
 * load can serve many requests.
 */
#include "features/dps/DpsProbe.h"

#include <algorithm>

#include "features/dps/DpsEngine.h"
#include "features/dps/DpsModifierSupport.h"
#include "features/dps/DpsProbeError.h"
#include "features/dps/SpellCatalog.h"
#include "foundation/Json.h"

namespace orvane::DpsProbe {

// The braces fill Content in the order its fields are declared, so reordering the struct means
// reordering these three fetches.
Content loadContent(const GameDatabase& database) {
    return {database.fetchItemStats(), database.fetchVerifiedMonsterStats(), database.fetchSpells()};
}

// The result points into the vector passed in, so it is valid only while that vector lives and is
// not changed. It is nullptr when neither a slug nor a name matches.
const GameMonsterStats* findMonster(std::string_view text, const std::vector<GameMonsterStats>& monsters) {
    // Slugs are tried over the whole list before names, so an exact slug wins even when a monster
    // earlier in the list has that text as its name.
    const auto bySlug =
        std::find_if(monsters.begin(), monsters.end(), [text](const auto& monster) { return monster.slug == text; });
    if (bySlug != monsters.end()) {
        return &*bySlug;
    }
    // Only the name comparison ignores case; a slug typed in another case gets past the search
    // above and is then compared with names.
    const std::string wanted = DpsModifierSupport::lowercased(text);
    const auto byName = std::find_if(monsters.begin(), monsters.end(), [&wanted](const auto& monster) {
        return DpsModifierSupport::lowercased(monster.name) == wanted;
    });
    return byName != monsters.end() ? &*byName : nullptr;
}

// Items are resolved first, then the monster, then the spell, and the first one that cannot be
// found ends the work with an exception. A request with several unknown entries therefore reports
// just one of them.
DpsInput engineInput(const DpsProbeRequest& request, const Content& content) {
    DpsInput input;
    input.style = request.style;
    input.stance = request.stance;
    // The four levels are positional: attack, strength, ranged, magic. Defence, hitpoints and
    // prayer level are parsed but not handed on, which is why the help text says they do not
    // change the figures.
    input.visibleLevels = {request.attack, request.strength, request.ranged, request.magic};
    input.potion = potionBoost(request.potion);
    input.prayer = prayerBoost(request.prayer);
    input.onSlayerTask = request.onSlayerTask;
    input.distanceTiles = request.distanceTiles;

    // The equipment map is ordered by slot, so with two unknown items the one in the lower slot is
    // reported, whatever their order in the JSON.
    for (const auto& [slot, itemID] : request.equipment) {
        const auto item = std::find_if(content.items.begin(), content.items.end(),
                                       [itemID = itemID](const auto& stats) { return stats.itemID == itemID; });
        if (item == content.items.end()) {
            throw DpsProbeError::unknownItem(std::string(rawValue(slot)), itemID);
        }
        // The stats are copied into the input, so the engine input does not depend on Content
        // staying alive for them.
        input.equipment[slot] = *item;
    }

    const GameMonsterStats* monster = findMonster(request.monster, content.monsters);
    if (monster == nullptr) {
        throw DpsProbeError::unknownMonster(request.monster);
    }
    input.target = *monster;

    // A request without a spell leaves input.spell unset and is not an error; only a slug that
    // SpellCatalog cannot turn into a choice is.
    if (request.spell) {
        input.spell = SpellCatalog::choice(*request.spell, content.spells);
        if (!input.spell) {
            throw DpsProbeError::unknownSpell(*request.spell);
        }
    }
    return input;
}

// The accuracy is the engine's hit chance as a fraction, so an even chance prints as 0.5 and not
// 50. The reason for zero damage stays in the object as null when there is none, so readers can
// count on the key.
Json report(const DpsInput& input, const DpsOutput& output) {
    return Json{
        {"monster", input.target.slug},
        {"max_hit", output.maxHit},
        {"display_max_hit", output.displayMaxHit},
        {"accuracy", output.hitChance},
        {"dps", output.dps},
        {"ttk_seconds", output.ttkSeconds},
        {"attack_interval_seconds", output.attackIntervalSeconds},
        {"applied_modifiers", output.appliedModifiers},
        {"applied_target_rules", output.appliedTargetRules},
        {"not_modeled", output.notModeled},
        {"uncertain_rules", output.uncertainRules},
        {"zero_damage_reason", output.zeroDamageReason ? Json(*output.zeroDamageReason) : Json(nullptr)},
    };
}

// Nothing is caught here, so the caller has to handle DpsProbeError. The indent of 2 spreads the
// report over several lines for reading.
std::string run(std::string_view requestText, const Content& content) {
    const DpsInput input = engineInput(DpsProbeRequest::parse(requestText), content);
    return report(input, DpsEngine::calculate(input)).dump(2);
}

// Follows the same path as run, but dumps without an indent, because a batch answer has to fit on
// one line.
std::string runLine(std::string_view requestText, const Content& content) {
    try {
        const DpsInput input = engineInput(DpsProbeRequest::parse(requestText), content);
        return report(input, DpsEngine::calculate(input)).dump();
    } catch (const DpsProbeError& error) {
        // Only DpsProbeError becomes an answer; an exception of another type leaves the function.
        return Json{{"error", error.what()}}.dump();
    }
}

// The defaults and ranges in this text repeat by hand what DpsProbeRequest and its parse do, and
// the output keys repeat report, so a change there needs one here. The raw literal ends at the
// first closing parenthesis followed directly by a double quote, so the text must not contain that
// pair.
std::string helpText() {
    return R"(Usage: orvane-dps-probe [--content PATH/game.db] [--batch] < request.json

Reads one JSON object on standard input, calculates it with the DPS engine
against the content pack's item, monster and spell stats, and prints JSON with
the maximum hit, accuracy (chance to hit), damage per second and expected time
to kill.

With --batch, reads one request per line and answers each with one line of
JSON as soon as it is read, loading the content pack once; a request that
cannot be calculated is answered with {"error": "..."} and the batch goes on.
Blank lines are skipped.

Request keys (all but "monster" optional):
  "attack", "strength", "ranged", "magic",
  "defence", "hitpoints", "prayer_level"   levels, clamped to 1..99 (default 99);
                                           defence, hitpoints and prayer do not
                                           change the figures
  "equipment"        object from slot to item id; slots: head, cape, amulet,
                     weapon, body, shield, legs, gloves, boots, ring, ammo
  "monster"          monster slug, or its name (any letter case; the first
                     variant in the content pack's order)
  "style"            stab, slash, crush, ranged or magic (default slash)
  "stance"           accurate, aggressive, controlled, defensive, rapid,
                     longrange, autocast or defensive_autocast (default accurate)
  "potion"           none, superCombat, divineSuperCombat, ranging,
                     divineRanging, magic, divineMagic, saturatedHeart,
                     smellingSalts or overloadNMZ (default none)
  "prayer"           none, piety, rigour or augury (default none)
  "spell"            spell slug, for magic
  "on_slayer_task"   true or false (default false)
  "distance"         tiles to the target, 1..10 (default 4); only
                     chinchompas' fuses depend on it

Example:
  {"attack": 99, "strength": 99, "equipment": {"weapon": 4151},
   "monster": "vorkath-post-quest", "style": "slash", "potion": "superCombat",
   "prayer": "piety"}

Output keys: monster, max_hit, display_max_hit, accuracy, dps, ttk_seconds,
attack_interval_seconds, applied_modifiers (the special-item rules that fired, in
order), applied_target_rules (the target's own rules that changed the damage),
not_modeled (game rules this loadout meets that change no figure here),
uncertain_rules (rules applied as stated whose figures have no settled source),
zero_damage_reason (why the attack deals nothing, or null).

Exit status: 0 on success, 1 when the content pack cannot be read, 2 for a
request that cannot be calculated (the reason goes to standard error; in
--batch mode it is the line's answer and the exit status stays 0).
)";
}

}  // namespace orvane::DpsProbe
