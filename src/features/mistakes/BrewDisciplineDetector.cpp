/*
 * Finds brews that no restore followed in time and groups them into one event per wave. Detection
 * takes two passes over the same supplies: the first gathers the times of all restores, the second
 * tests each brew against them. Brews left unanswered are counted per wave with the earliest time,
 * which becomes the time of the event. Both passes recognise items by name fragments, with the
 * sets given at construction.
 */
#include "features/mistakes/BrewDisciplineDetector.h"

#include <algorithm>
#include <map>

#include "features/mistakes/EatingDetectorSupport.h"
#include "foundation/Json.h"

namespace orvane {

namespace {

std::string brewLowered(std::string_view text) {
    std::string lowered(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

BrewDisciplineDetector::BrewDisciplineDetector(std::set<std::string> brewItemNames,
                                               std::set<std::string> restoreItemNames)
    : brewItemNames_(std::move(brewItemNames)), restoreItemNames_(std::move(restoreItemNames)) {}

const std::set<std::string>& BrewDisciplineDetector::defaultBrewItemNames() {
    static const std::set<std::string> names{"brew"};
    return names;
}

const std::set<std::string>& BrewDisciplineDetector::defaultRestoreItemNames() {
    static const std::set<std::string> names{"restore", "sanfew"};
    return names;
}

bool BrewDisciplineDetector::matches(const std::optional<std::string>& itemName,
                                     const std::set<std::string>& fragments) {
    if (!itemName) {
        return false;
    }
    const std::string_view space = " \t\r\n\v\f";
    const auto first = itemName->find_first_not_of(space);
    // Nothing but white space counts as no name, and leaving here keeps npos out of the substring
    // arithmetic below.
    if (first == std::string::npos) {
        return false;
    }
    const auto last = itemName->find_last_not_of(space);
    const std::string name = brewLowered(std::string_view(*itemName).substr(first, last - first + 1));
    return std::any_of(fragments.begin(), fragments.end(), [&](const std::string& fragment) {
        // An empty fragment is found in every string, so without this test it would turn each
        // named item into a match. " Super Restore(4) " is trimmed and lowered to "super
        // restore(4)", which contains "restore".
        return !fragment.empty() && name.find(brewLowered(fragment)) != std::string::npos;
    });
}

std::vector<MistakeEvent> BrewDisciplineDetector::detect(const MistakeDetectionContext& context) const {
    const MistakeKindDef* def = context.attempt ? context.kind(kindID_) : nullptr;
    if (!def) {
        return {};
    }
    const AttemptDetail& detail = *context.attempt;
    const double window = EatingDetectorSupport::windowMilliseconds(*def, "restoreFollowUpTicks", 4800.0);
    const auto times = EatingDetectorSupport::eventTimes(detail);
    // Gathered in full before any brew is judged, so the order of the supply list does not matter.
    // The wave is not looked at, so a restore in the next wave can still answer a brew.
    std::vector<Instant> restores;
    for (const AttemptSupplyUse& supply : detail.supplies) {
        if (!matches(supply.itemName, restoreItemNames_)) {
            continue;
        }
        if (const auto time = EatingDetectorSupport::timeOf(times, supply.eventID)) {
            restores.push_back(*time);
        }
    }
    struct Unanswered {
        std::int64_t count = 0;
        Instant earliest;
    };
    std::map<std::int64_t, Unanswered> waves;
    for (const AttemptSupplyUse& supply : detail.supplies) {
        if (!supply.wave || !matches(supply.itemName, brewItemNames_)) {
            continue;
        }
        const auto time = EatingDetectorSupport::timeOf(times, supply.eventID);
        // A brew whose time is unknown cannot be shown to lack a restore, so it is not counted.
        if (!time) {
            continue;
        }
        const bool followedUp = std::any_of(restores.begin(), restores.end(), [&](Instant restore) {
            const auto gap = EatingDetectorSupport::gapMilliseconds(*time, restore);
            // Both ends are inclusive: with a window of 4800 ms, a gap of 0 or 4800 counts and
            // 4801 does not. A restore is not used up, so one can answer several brews.
            return gap && *gap >= 0 && static_cast<double>(*gap) <= window;
        });
        if (followedUp) {
            continue;
        }
        Unanswered& group = waves[*supply.wave];
        // A new map entry starts with a default time that is no real brew, so the first brew sets
        // the time and later ones can only lower it. The count must therefore be raised after this
        // line.
        group.earliest = group.count == 0 ? *time : std::min(group.earliest, *time);
        ++group.count;
    }
    std::vector<MistakeEvent> events;
    for (const auto& [wave, group] : waves) {
        const Json evidence = {{"brewCount", group.count}, {"wave", wave}};
        // The wave number keeps the keys of one attempt apart, as each wave yields at most one
        // event.
        const std::string key = kindID_ + "|" + detail.attempt.id + "|wave-" + std::to_string(wave);
        events.push_back(EatingDetectorSupport::event(context, *def, kindID_, key, wave, group.earliest, evidence));
    }
    EatingDetectorSupport::sort(events);
    return events;
}

}  // namespace orvane
