/*
 * Picks the current value of a fact from its observations and holds back new ones that would undo
 * progress. `resolve` drops quarantined observations, then tries a pinned one, then a manual one
 * newer than any public or synced report, then a fixed order of sources. `prepareForInsertion`
 * runs `resolve` on the stored observations and compares the new value with the winner under a
 * monotonicity rule. Nothing is stored here: the caller gets back the observation to insert.
 */
#include "storage/player/FactResolver.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

// On equal times the greater id wins, so the result does not depend on the order of the input. An
// empty list gives null, which callers use to test whether a group has any observation.
const FactObservation* newest(const std::vector<const FactObservation*>& candidates) {
    const FactObservation* best = nullptr;
    for (const auto* candidate : candidates) {
        if (best == nullptr || candidate->observedAt > best->observedAt ||
            (candidate->observedAt == best->observedAt && best->id < candidate->id)) {
            best = candidate;
        }
    }
    return best;
}

template <typename Predicate>
std::vector<const FactObservation*> where(const std::vector<const FactObservation*>& from, Predicate keep) {
    std::vector<const FactObservation*> kept;
    for (const auto* observation : from) {
        if (keep(*observation)) {
            kept.push_back(observation);
        }
    }
    return kept;
}

bool isPublicOrSynced(FactSource source) { return source == FactSource::publicData || source == FactSource::synced; }

// A quoted number such as "12" is a JSON string and gives nothing, as does text that does not
// parse.
std::optional<double> decodedDouble(std::string_view text) {
    const auto value = json::tryParse(text);
    if (!value || !value->is_number()) {
        return std::nullopt;
    }
    return value->get<double>();
}

std::optional<bool> decodedBool(std::string_view text) {
    const auto value = json::tryParse(text);
    if (!value || !value->is_boolean()) {
        return std::nullopt;
    }
    return value->get<bool>();
}

std::optional<Json> containerDocument(std::string_view text) {
    auto value = json::tryParse(text);
    if (!value || !(value->is_object() || value->is_array())) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// `[1, 2]` equals `[1,2]` because both parse as arrays, while the plain numbers 5 and 5.0 differ
// because their texts do.
bool FactResolver::valuesAreEqual(std::string_view a, std::string_view b) {
    const auto left = containerDocument(a);
    const auto right = containerDocument(b);
    if (left && right) {
        return *left == *right;
    }
    return a == b;
}

std::optional<ResolvedFact> FactResolver::resolve(const std::vector<FactObservation>& observations) {
    std::vector<const FactObservation*> live;
    for (const auto& observation : observations) {
        // Dropped before any other rule, so even a pinned observation takes no part once
        // quarantined.
        if (!observation.isQuarantined()) {
            live.push_back(&observation);
        }
    }
    if (live.empty()) {
        return std::nullopt;
    }

    // A pin wins whatever its age; later reports can only mark it disputed. With 70 pinned at time
    // 10, a synced 71 at time 12 disputes it, but a synced 70 at time 12 or a 71 at time 9 does
    // not. Newer manual or inferred values never do.
    if (const auto* winner = newest(where(live, [](const auto& o) { return o.pinned; }))) {
        bool disputed = false;
        for (const auto* other : live) {
            if (other->observedAt > winner->observedAt && isPublicOrSynced(other->source) &&
                !valuesAreEqual(other->valueJSON, winner->valueJSON)) {
                disputed = true;
            }
        }
        return ResolvedFact{*winner, disputed};
    }

    const auto* manual = newest(where(live, [](const auto& o) { return o.source == FactSource::manual; }));
    const auto* reported = newest(where(live, [](const auto& o) { return isPublicOrSynced(o.source); }));
    // The comparison is strict: a manual value as old as the newest report loses to the reports.
    if (manual != nullptr && (reported == nullptr || manual->observedAt > reported->observedAt)) {
        return ResolvedFact{*manual, false};
    }

    // Source rank comes before age here: a synced value from time 10 beats a public one from time
    // 15. Time only decides within one source.
    for (const auto source :
         {FactSource::synced, FactSource::publicData, FactSource::inferred, FactSource::manual, FactSource::unknown}) {
        if (const auto* winner = newest(where(live, [source](const auto& o) { return o.source == source; }))) {
            return ResolvedFact{*winner, false};
        }
    }
    return std::nullopt;
}

FactMonotonicity FactResolver::inferredMonotonicity(std::string_view factKey) {
    const auto key = unicodeLowercased(FactObservation::plainFactKey(factKey));
    if (key == "kc" || key == "level" || key == "xp") {
        return FactMonotonicity::numericNondecreasing;
    }
    if (key == "completed") {
        return FactMonotonicity::falseToTrue;
    }
    return FactMonotonicity::none;
}

FactObservation FactResolver::prepareForInsertion(const FactObservation& observation,
                                                  const std::vector<FactObservation>& existingObservations,
                                                  std::optional<FactMonotonicity> monotonicity) {
    // An explicit `none` switches the check off even for keys such as "xp"; only an absent rule is
    // inferred from the key.
    const auto rule = monotonicity.value_or(inferredMonotonicity(observation.factKey));
    if (rule == FactMonotonicity::none) {
        return observation;
    }
    const auto winner = resolve(existingObservations);
    if (!winner) {
        return observation;
    }
    // The yardstick is the resolved value, not the highest ever seen. If a newer manual 40 has
    // replaced a synced 50, a new 45 passes.
    const auto& current = winner->observation.valueJSON;
    if (rule == FactMonotonicity::numericNondecreasing) {
        const auto before = decodedDouble(current);
        const auto after = decodedDouble(observation.valueJSON);
        // 50 followed by 45 is quarantined, and 50 followed by 50 is kept. If either value is not
        // a number there is nothing to compare, and the observation passes unchanged. Its time is
        // not looked at, so a late-arriving older value is held back too.
        return before && after && *after < *before ? observation.quarantined() : observation;
    }
    const auto before = decodedBool(current);
    const auto after = decodedBool(observation.valueJSON);
    // Only true followed by false is quarantined; a value that is not a JSON boolean on either
    // side lets the observation through.
    return before && after && *before && !*after ? observation.quarantined() : observation;
}

}  // namespace orvane
