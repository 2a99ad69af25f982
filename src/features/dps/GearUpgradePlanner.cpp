/*
 * Tries candidate items in a loadout, keeps those that raise its DPS and orders them by gain for
 * the price. rank judges single swaps against the current loadout; greedyFrom repeats it, taking
 * the best swap, lowering the budget and closing that slot before the next pass. Both measure
 * through dpsOfTrial, which uses the engine passed in or else DpsEngine. The applying functions
 * write a chosen result into a lane's map of item ids.
 */
#include "features/dps/GearUpgradePlanner.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <cmath>
#include <limits>
#include <utility>

#include "features/dps/DpsEngine.h"

namespace orvane::GearUpgradePlanner {

namespace {

// As many passes as there are slots from head to ammo. A pass closes the slot it fills, so a
// further one would have no slot left.
constexpr int kMaxPackPasses = 11;

// Stable: an entry of the right half moves ahead only when it ranks strictly
// before the left one.
void mergeSortRecommendations(std::vector<GearUpgradeRecommendation>& items,
                              std::vector<GearUpgradeRecommendation>& scratch, std::size_t begin, std::size_t end) {
    if (end - begin < 2) {
        return;
    }
    // The merge compares only inside its index bounds, so it ends properly with any comparison.
    // That matters because ranksBefore is not the strict weak ordering that std::stable_sort
    // demands.
    const std::size_t middle = begin + (end - begin) / 2;
    mergeSortRecommendations(items, scratch, begin, middle);
    mergeSortRecommendations(items, scratch, middle, end);
    std::size_t left = begin;
    std::size_t right = middle;
    std::size_t out = begin;
    while (left < middle && right < end) {
        if (ranksBefore(items[right], items[left])) {
            scratch[out++] = std::move(items[right++]);
        } else {
            scratch[out++] = std::move(items[left++]);
        }
    }
    // At most one of the two halves still has entries here, and they are already in order.
    while (left < middle) {
        scratch[out++] = std::move(items[left++]);
    }
    while (right < end) {
        scratch[out++] = std::move(items[right++]);
    }
    for (std::size_t i = begin; i < end; ++i) {
        items[i] = std::move(scratch[i]);
    }
}

std::optional<double> perMillion(double delta, const std::optional<std::int64_t>& price) {
    // No price means no ratio, which is different from free: a free gain is worth infinitely much
    // per coin. A gain of 0.5 for 2,500,000 gives 0.5 / 2.5 = 0.2.
    if (!price) {
        return std::nullopt;
    }
    if (*price <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return delta / (static_cast<double>(*price) / 1'000'000.0);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum can overflow only when both numbers have the same sign, so the sign of b tells which
    // end to stop at.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

}  // namespace

bool ranksBefore(const GearUpgradeRecommendation& a, const GearUpgradeRecommendation& b) {
    // Two free items both hold infinity, compare equal and are ordered by plain gain. Mixing
    // priced and unpriced entries can form a circle: with A (ratio 10, gain 1), B (no ratio, gain
    // 2) and C (ratio 5, gain 3), A precedes C, C precedes B and B precedes A. The outcome then
    // depends on the input order.
    if (a.deltaDPSPerMillionGP && b.deltaDPSPerMillionGP && *a.deltaDPSPerMillionGP != *b.deltaDPSPerMillionGP) {
        return *a.deltaDPSPerMillionGP > *b.deltaDPSPerMillionGP;
    }
    return a.deltaDPS > b.deltaDPS;
}

namespace {

// What the engine reads of a candidate: two items alike in all of it give the
// same DPS, so only the first of them is calculated (many items share stats:
// charge states, colours, cosmetic pieces without bonuses).
struct CandidateSignature {
    DpsEquipmentSlot slot;
    // Fourteen bonuses and the speed, in the order signatureOf lists them. A stat the engine
    // starts to read must be added here too, or differing items would share one result.
    std::array<std::int64_t, 15> numbers;
    std::optional<std::string> flagsJSON;
    std::string weaponName;  // a few staff rules still read the weapon's name

    // Compares field by field, so two signatures are alike exactly when neither is less than the
    // other. Both the map of results and the check against the worn item rely on this.
    bool operator<(const CandidateSignature& other) const {
        if (slot != other.slot) {
            return slot < other.slot;
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (numbers[i] != other.numbers[i]) {
                return numbers[i] < other.numbers[i];
            }
        }
        if (flagsJSON != other.flagsJSON) {
            return flagsJSON < other.flagsJSON;
        }
        return weaponName < other.weaponName;
    }
};

// A missing speed is stored as -1. Names of items outside the weapon slot are left empty, so that
// they do not keep otherwise equal items apart. The flags are compared as raw text: a different
// spelling merely costs one more calculation.
CandidateSignature signatureOf(const GameItemStats& stats) {
    const auto& b = stats.bonuses;
    return {stats.slot,
            {b.attack.stab, b.attack.slash, b.attack.crush, b.attack.magic, b.attack.ranged, b.defence.stab,
             b.defence.slash, b.defence.crush, b.defence.magic, b.defence.ranged, b.strength, b.rangedStrength,
             b.magicDamageTenths, b.prayer, stats.speedTicks.value_or(-1)},
            stats.flagsJSON,
            stats.slot == DpsEquipmentSlot::weapon ? stats.name : std::string()};
}

// The DPS of an input whose equipment is already the loadout to try.
std::optional<double> dpsOfTrial(const DpsInput& trial, const DpsOf& engine) {
    const auto weapon = trial.equipment.find(DpsEquipmentSlot::weapon);
    // Without a weapon, or with one of unknown speed, there is no DPS, and the engine is not
    // called.
    if (weapon == trial.equipment.end() || !weapon->second.speedTicks) {
        return std::nullopt;
    }
    return engine ? engine(trial) : DpsEngine::dpsOnly(trial);
}

}  // namespace

std::optional<double> dps(const DpsWornItems& loadout, const DpsInput& baseInput, const DpsOf& engine) {
    DpsInput input = baseInput;
    // The equipment already in baseInput is replaced entirely by the loadout.
    input.equipment = loadout;
    return dpsOfTrial(input, engine);
}

std::vector<GearUpgradeRecommendation> rank(const Arguments& arguments, const DpsOf& engine) {
    // One trial input, its slot put back after each candidate, so a thousand
    // candidates do not copy the input and its loadout a thousand times.
    DpsInput trial = arguments.baseInput;
    trial.equipment = arguments.currentLoadout;
    const auto current = dpsOfTrial(trial, engine);
    // With no DPS to start from no gain can be measured, so even a candidate weapon is not
    // suggested for an empty weapon slot.
    if (!current) {
        return {};
    }
    std::vector<GearUpgradeRecommendation> ranked;
    std::map<CandidateSignature, std::optional<double>> calculated;
    std::map<DpsEquipmentSlot, CandidateSignature> wornSignatures;
    for (const auto& [slot, item] : arguments.currentLoadout) {
        wornSignatures.emplace(slot, signatureOf(item));
    }
    for (const auto& candidate : arguments.candidates) {
        const auto slot = candidate.stats.slot;
        if (arguments.pinnedSlots.contains(slot)) {
            continue;
        }
        // A candidate without a known price passes whatever the budget is.
        if (arguments.budgetGP && candidate.priceGP && *candidate.priceGP > *arguments.budgetGP) {
            continue;
        }
        const auto worn = arguments.currentLoadout.find(slot);
        const bool slotFilled = worn != arguments.currentLoadout.end();
        if (slotFilled && worn->second.itemID == candidate.stats.itemID) {
            continue;
        }
        auto signature = signatureOf(candidate.stats);
        // An item alike the worn one in every stat the engine reads cannot gain.
        if (const auto wornAlike = wornSignatures.find(slot); wornAlike != wornSignatures.end() &&
                                                              !(signature < wornAlike->second) &&
                                                              !(wornAlike->second < signature)) {
            continue;
        }
        // The first item with a signature is calculated and later ones reuse the result. A failed
        // calculation is stored as well, so it is not repeated.
        auto [known, added] = calculated.try_emplace(std::move(signature));
        if (added) {
            trial.equipment[slot] = candidate.stats;
            known->second = dpsOfTrial(trial, engine);
            // The trial must return to the current loadout, or the next candidate would be
            // measured on top of this one. A slot that was empty is erased, since a leftover entry
            // would count as worn.
            if (slotFilled) {
                trial.equipment[slot] = worn->second;
            } else {
                trial.equipment.erase(slot);
            }
        }
        const auto proposed = known->second;
        if (!proposed) {
            continue;
        }
        const double delta = *proposed - *current;
        // Written as a negation so that a NaN gain is dropped too, as every comparison with NaN is
        // false.
        if (!(delta > 0)) {
            continue;
        }
        GearUpgradeRecommendation entry;
        entry.candidateItemID = candidate.stats.itemID;
        if (slotFilled) {
            entry.replacedItemID = worn->second.itemID;
        }
        entry.slot = slot;
        entry.priceGP = candidate.priceGP;
        entry.currentDPS = *current;
        entry.proposedDPS = *proposed;
        entry.deltaDPS = delta;
        entry.deltaDPSPerMillionGP = perMillion(delta, candidate.priceGP);
        entry.acquisitionNote = candidate.acquisitionNote;
        entry.isOwned = candidate.isOwned;
        ranked.push_back(std::move(entry));
    }
    // The merge uses the same positions in both vectors, so scratch needs the full size.
    std::vector<GearUpgradeRecommendation> scratch(ranked.size());
    mergeSortRecommendations(ranked, scratch, 0, ranked.size());
    return ranked;
}

namespace {

std::optional<GearUpgradeMultiSlotSuggestion> greedyFrom(const Arguments& arguments, const DpsOf& engine,
                                                         const std::vector<GearUpgradeRecommendation>* firstPass) {
    // The first candidate of an id wins.
    std::map<std::int64_t, const GameItemStats*> lookup;
    // Recommendations carry only an id, so the full stats are found again here. The pointers refer
    // to arguments.candidates, which must stay unchanged during the run.
    for (const auto& candidate : arguments.candidates) {
        lookup.emplace(candidate.stats.itemID, &candidate.stats);
    }
    const auto start = dps(arguments.currentLoadout, arguments.baseInput, engine);
    if (!start) {
        return std::nullopt;
    }
    GearUpgradeMultiSlotSuggestion pack;
    pack.finalLoadout = arguments.currentLoadout;
    auto remaining = arguments.budgetGP;
    auto excluded = arguments.pinnedSlots;
    for (int pass = 0; pass < kMaxPackPasses; ++pass) {
        // A given first pass replaces the first ranking, the only one whose loadout, budget and
        // pinned slots are still those of the arguments. Later passes must rank anew, because the
        // previous step changed all that they are judged by.
        const auto ranked = pass == 0 && firstPass != nullptr
                                ? *firstPass
                                : rank({pack.finalLoadout, arguments.candidates, arguments.baseInput, remaining,
                                        excluded},
                                       engine);
        if (ranked.empty()) {
            break;
        }
        const auto& best = ranked.front();
        const auto found = lookup.find(best.candidateItemID);
        if (found == lookup.end()) {
            break;
        }
        pack.finalLoadout[best.slot] = *found->second;
        if (best.priceGP) {
            // A price below 0 is free: it neither lowers the total nor raises the budget.
            const std::int64_t cost = std::max<std::int64_t>(*best.priceGP, 0);
            pack.totalPriceGP = saturatingAdd(pack.totalPriceGP, cost);
            // With a budget of 10,000,000 a step of 3,000,000 leaves 7,000,000 for the next pass.
            // At 0, free and unpriced items can still be chosen.
            if (remaining) {
                remaining = *remaining <= cost ? 0 : *remaining - cost;
            }
        }
        // A filled slot is closed for good, so no later step can replace an earlier one.
        excluded.insert(best.slot);
        pack.steps.push_back(best);
    }
    if (pack.steps.empty()) {
        return std::nullopt;
    }
    // Measured afresh on the finished loadout, so the pack's gain is the difference between its
    // two ends and not a sum of rounded steps.
    const auto finished = dps(pack.finalLoadout, arguments.baseInput, engine);
    if (!finished) {
        return std::nullopt;
    }
    pack.currentDPS = *start;
    pack.proposedDPS = *finished;
    pack.deltaDPS = *finished - *start;
    return pack;
}

}  // namespace

std::optional<GearUpgradeMultiSlotSuggestion> greedyMultiSlot(const Arguments& arguments, const DpsOf& engine) {
    return greedyFrom(arguments, engine, nullptr);
}

std::optional<GearUpgradeMultiSlotSuggestion> greedyMultiSlot(const Arguments& arguments, const DpsOf& engine,
                                                              const std::vector<GearUpgradeRecommendation>& firstPass) {
    // The list must be what rank returns for these same arguments and engine; it is used without
    // being checked.
    return greedyFrom(arguments, engine, &firstPass);
}

LaneLoadout applying(const GearUpgradeRecommendation& recommendation, LaneLoadout lane) {
    // The lane was passed by value, so the caller's own map stays as it was.
    lane[recommendation.slot] = recommendation.candidateItemID;
    return lane;
}

LaneLoadout applying(const GearUpgradeMultiSlotSuggestion& suggestion, LaneLoadout lane) {
    // Writes the whole final loadout, not just the changed slots; slots of the lane that it does
    // not mention keep their ids.
    for (const auto& [slot, stats] : suggestion.finalLoadout) {
        lane[slot] = stats.itemID;
    }
    return lane;
}

}  // namespace orvane::GearUpgradePlanner
