// Practice drill scenarios, authored in content/drill-scenarios.json.
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "PackTables.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/content/ContentRow.h"
#include "storage/content/DrillScenarioRowDecoder.h"

namespace orvane::contentbuild {

namespace {

// Every cycle length an attacker can run on in a drill.
std::set<std::int64_t> cyclesOf(const DrillActorState& attacker, const DrillRules& rules) {
    // The set merges equal lengths and iterates in ascending order, so the shortest cycle is
    // checked first.
    std::set<std::int64_t> cycles{attacker.cycleTicks};
    const auto add = [&](const std::optional<std::int64_t>& cycle) {
        if (cycle) {
            cycles.insert(*cycle);
        }
    };
    // Only these two kinds can switch cycles through the rules; another attacker runs on its own
    // cycleTicks alone. An unset rule adds nothing.
    if (attacker.kind == "zuk") {
        add(rules.normalCycleTicks);
        add(rules.enragedCycleTicks);
    } else if (attacker.kind == "sol") {
        add(rules.spearCycleTicks);
        add(rules.shieldCycleTicks);
    }
    return cycles;
}

// Decodes the row just written exactly as the application will read it.
DrillScenarioDefinition readBack(PackBuilder& pack, const std::string& slug) {
    auto statement = pack.connection().prepare(
        "SELECT slug, title, category, arena_json, actors_json, player_json, rules_json, verification, provenance\n"
        "FROM drill_scenario WHERE slug = ?");
    statement.bind(1, slug);
    // No row for the slug means the insert did not take effect, so there is nothing to decode.
    if (!statement.step()) {
        throw std::runtime_error("drill scenario " + slug + " was not written");
    }
    return DrillScenarioRowDecoder::decode(ContentRow(statement));
}

}  // namespace

// Returns a message for the first attacker whose lead time is not shorter than each of its cycles,
// or nothing when the scenario is playable in that respect. A scenario without attackers has no
// problem to report.
std::optional<std::string> drillScenarioProblem(const DrillScenarioDefinition& scenario) {
    const auto drill = DrillScenarioCatalog::makeInitialState(scenario, 99, 99, 0);
    for (const DrillActorState& actor : drill.state.actors) {
        if (!DrillScenarioDefinition::isAttackerKind(actor.kind)) {
            continue;
        }
        const bool sol = actor.kind == "sol";
        // The kind "sol" is measured by its response time, the others by travel time. The same
        // choice picks the wording and the JSON key in the message, so the three must change
        // together.
        const std::int64_t lead = sol ? drill.rules.aoeResponseTicks : drill.rules.travelTicks;
        for (const std::int64_t cycle : cyclesOf(actor, drill.rules)) {
            // Equality fails too: a lead of 4 ticks is refused on a 4-tick cycle, while 3 ticks
            // passes.
            if (lead >= cycle) {
                return fmt::format(
                    "drill scenario \"{}\": the {} of {} ticks reaches the {}-tick cycle of attacker \"{}\", so it "
                    "would never land an attack; shorten {} or lengthen the cycle",
                    scenario.slug, sol ? "response time" : "travel time", lead, cycle, actor.id,
                    sol ? "\"aoe_response_ticks\"" : "\"cue_lead_ticks\"");
            }
        }
    }
    return std::nullopt;
}

// Writes one row per authored scenario and checks it before going on to the next. The first
// problem throws, so the later scenarios and the attribution are not written.
void buildDrillScenarios(PackBuilder& pack, const AuthoredContent& content) {
    const Json file = content.load("drill-scenarios.json");
    for (const Json& scenario : file.at("scenarios")) {
        const std::string slugText = json::requireString(scenario, "slug");
        pack.insert("drill_scenario", {{"slug", slugText},
                                       {"title", json::requireString(scenario, "title")},
                                       {"category", json::requireString(scenario, "category")},
                                       {"arena_json", json::dumpCompact(scenario.at("arena"))},
                                       {"actors_json", json::dumpCompact(scenario.at("actors"))},
                                       {"player_json", json::dumpCompact(scenario.at("player"))},
                                       {"rules_json", json::dumpCompact(scenario.at("rules"))},
                                       {"verification", json::requireString(scenario, "verification")},
                                       {"provenance", orNull(text(scenario, "provenance"))}});
        // The check has to follow the insert because readBack selects the row by its slug. It
        // thereby tests the stored JSON columns and not the authored object.
        if (const auto problem = drillScenarioProblem(readBack(pack, slugText))) {
            throw std::runtime_error(*problem);
        }
    }
    // Recorded once for the whole table, after all rows have passed.
    pack.attribute("drill_scenario", "Orvane RS content team", "same terms as the application", "",
                   "Practice drills; each row's provenance says which timings come from the game wiki and which "
                   "are approximations.");
}

}  // namespace orvane::contentbuild
