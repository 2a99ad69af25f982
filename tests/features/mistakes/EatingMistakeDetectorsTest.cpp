/*
 * Builds small fights in memory and runs the three eating detectors on them, checking time
 * windows, grouping by wave, tie-breaks, ids and evidence. A supply or a hit holds no time of its
 * own: it names an event, and the detector looks the time up in the attempt's event list. A wrong
 * prayer impact carries its time directly. The fight helper keeps both sides in step and supplies
 * the kind definition, without which these detectors report nothing.
 */
#include <gtest/gtest.h>

#include "features/mistakes/AteThroughSwitchDetector.h"
#include "features/mistakes/BrewDisciplineDetector.h"
#include "features/mistakes/EatingDetectorSupport.h"
#include "features/mistakes/PanicEatingDetector.h"
#include "foundation/Json.h"

namespace orvane {
namespace {

const Instant eatingStart{std::chrono::seconds(1'760'000'000)};

Instant eatingAt(std::int64_t ms) { return eatingStart + std::chrono::milliseconds(ms); }

MistakeKindDef eatingKind(std::string id) {
    MistakeKindDef kind;
    kind.id = std::move(id);
    return kind;
}

// The same text serves as record id and event id. It is copied into the first before being moved
// into the second, so the two assignments cannot swap places.
AttemptEventRecord eatingEvent(std::string eventID, std::int64_t ms) {
    AttemptEventRecord record;
    record.id = eventID;
    record.attemptID = "a1";
    record.eventID = std::move(eventID);
    record.type = "X";
    record.occurredAt = eatingAt(ms);
    return record;
}

// One attempt whose rows point at events named "e<ms>" at that many milliseconds.
struct EatingFight {
    AttemptDetail detail;

    EatingFight() {
        detail.attempt.id = "a1";
        detail.attempt.profileID = "p1";
        detail.attempt.encounterSlug = "fight-caves";
        detail.attempt.startedAt = eatingStart;
    }
    // Each call appends a record, so a hit and a supply at one millisecond give two records with
    // the same event id. Their times are equal, so it makes no difference which one a lookup
    // finds.
    std::string event(std::int64_t ms) {
        const std::string id = "e" + std::to_string(ms);
        detail.events.push_back(eatingEvent(id, ms));
        return id;
    }
    // The wave defaults to 1, the same as for an impact, so a plain supply and a plain impact
    // belong together. Passing nullopt makes a use whose wave is unknown.
    void supply(std::string id, std::int64_t ms, std::optional<std::string> name,
                std::optional<std::int64_t> wave = 1) {
        AttemptSupplyUse use;
        use.id = std::move(id);
        use.attemptID = "a1";
        use.eventID = event(ms);
        use.itemName = std::move(name);
        use.quantity = 1;
        use.wave = wave;
        detail.supplies.push_back(std::move(use));
    }
    // Damage gets no wave here, so a detector can relate it to a supply only through their times.
    void hit(std::int64_t ms) {
        AttemptDamage damage;
        damage.id = "d";
        damage.eventID = event(ms);
        damage.amount = 5;
        detail.damage.push_back(std::move(damage));
    }
    // No event record is added, because the impact holds its own time.
    void wrongImpact(std::string id, std::int64_t ms, std::optional<std::int64_t> wave = 1) {
        AttemptPrayerImpact impact;
        impact.id = std::move(id);
        impact.attemptID = "a1";
        impact.occurredAt = eatingAt(ms);
        impact.wave = wave;
        impact.source = "jad";
        impact.expectedPrayer = "magic";
        impact.activePrayer = "ranged";
        detail.prayerImpacts.push_back(std::move(impact));
    }
    // Works on a copy of the fight, so one fight can be run repeatedly with different constants.
    // The kind takes its id from the detector, and version 3 differs from the drill default of 1,
    // which shows that the version really comes from the kind.
    std::vector<MistakeEvent> run(const MistakeDetector& detector, std::map<std::string, double> constants = {}) const {
        MistakeKindDef kind;
        kind.id = detector.kindID();
        kind.detectorVersion = 3;
        for (const auto& [name, value] : constants) {
            kind.constants[name] = {value, ""};
        }
        MistakeDetectionContext context;
        context.profileID = "p1";
        context.attempt = detail;
        context.kindDefs = MistakeDetectionContext::kindMap({kind});
        return detector.detect(context);
    }
};

const AteThroughSwitchDetector ateThrough("ate-through-switch");
const PanicEatingDetector panic("panic-eating");
const BrewDisciplineDetector brews(BrewDisciplineDetector::defaultBrewItemNames(),
                                   BrewDisciplineDetector::defaultRestoreItemNames());

TEST(EatingMistakeSupport, IdsEvidenceAndEventTimes) {
    // The expected text is fixed as a literal, so any change to the key or the hashing shows up
    // here. Its third group starts with 0, not with the 5 that the drill ids have, so the two id
    // schemes are not interchangeable.
    EXPECT_EQ(EatingDetectorSupport::stableUUID("panic-eating|a1|wave-3").text(),
              "0790569a-d05b-0750-e8e4-71186b3fe3e0");
    EXPECT_EQ(EatingDetectorSupport::encodeEvidence({{"wave", 2}, {"itemName", "a/b"}}),
              R"({"itemName":"a\/b","wave":2})");
    EXPECT_EQ(EatingDetectorSupport::encodeEvidence({{"itemName", "\xff"}}), "{}");
    AttemptDetail detail;
    // Two records share the id "x", and the first one in the list decides: the time is 5 ms, not
    // 9.
    detail.events = {eatingEvent("x", 5), eatingEvent("x", 9)};
    EXPECT_EQ(EatingDetectorSupport::eventTimes(detail).at("x"), eatingAt(5));
}

TEST(EatingMistakeDetectors, NothingWithoutAttemptOrKind) {
    EatingFight fight;
    // This one fight sets off all three detectors: an impact with food at the same instant, two
    // uses within 100 ms of a hit, and a brew with no restore after it.
    fight.hit(0);
    fight.supply("s1", 0, "Shark");
    fight.supply("s2", 100, "Saradomin brew");
    fight.wrongImpact("i1", 0);
    MistakeDetectionContext noKinds;
    noKinds.attempt = fight.detail;
    MistakeDetectionContext drill;
    drill.kindDefs = MistakeDetectionContext::kindMap(
        {eatingKind("panic-eating"), eatingKind("brew-discipline"), eatingKind("ate-through-switch")});
    for (const MistakeDetector* detector :
         {static_cast<const MistakeDetector*>(&ateThrough), static_cast<const MistakeDetector*>(&panic),
          static_cast<const MistakeDetector*>(&brews)}) {
        // The full run must find something first, otherwise the two empty answers below would
        // prove nothing.
        EXPECT_FALSE(fight.run(*detector).empty()) << detector->kindID();
        EXPECT_TRUE(detector->detect(noKinds).empty()) << detector->kindID();
        EXPECT_TRUE(detector->detect(drill).empty()) << detector->kindID();
    }
}

TEST(EatingMistakeDetectors, AteThroughSwitchTakesTheNearestSupplyOfTheWave) {
    struct Case {
        std::int64_t offset;
        std::optional<std::int64_t> wave;
        bool found;
    };
    // The window reaches equally far before and after the impact: 500 ms counts, 700 ms does not.
    // Even at offset 0 a supply from another wave, or with no wave, is not matched.
    for (const Case c : {Case{-500, 1, true}, Case{500, 1, true}, Case{700, 1, false}, Case{-700, 1, false},
                         Case{0, 2, false}, Case{0, std::nullopt, false}}) {
        EatingFight fight;
        fight.wrongImpact("i1", 10'000);
        fight.supply("s1", 10'000 + c.offset, "Shark", c.wave);
        EXPECT_EQ(fight.run(ateThrough).size(), c.found ? 1u : 0u) << c.offset;
    }
    // Both supplies at 1300 are 300 ms from the impact and beat the one at 1500. Between them the
    // smaller id "b" wins although "zz" was added first. The second impact has no wave and gives
    // no event, so the total stays at one.
    EatingFight tie;
    tie.wrongImpact("i1", 1000);
    tie.supply("zz", 1300, "Shark");
    tie.supply("b", 1300, "Karambwan/x");  // same event, smaller id
    tie.supply("far", 1500, "Anglerfish");
    tie.wrongImpact("i2", 1000, std::nullopt);
    const auto events = tie.run(ateThrough);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].evidenceJSON,
              R"({"activePrayer":"ranged","expectedPrayer":"magic","itemName":"Karambwan\/x","wave":1})");
    EXPECT_EQ(events[0].id, EatingDetectorSupport::stableUUID("ate-through-switch|a1|i1"));
    // The event takes the time of the impact, not the 1300 of the supply.
    EXPECT_EQ(events[0].at, eatingAt(1000));
    EXPECT_EQ(events[0].detectorVersion, 3);
    // A wider window from the kind reaches further.
    EatingFight wide;
    wide.wrongImpact("i1", 0);
    // At 1100 ms the use lies outside the default window but inside one of two ticks. It has no
    // item name, and the evidence then leaves the key out instead of writing null.
    wide.supply("s1", 1100, std::nullopt);
    EXPECT_TRUE(wide.run(ateThrough).empty());
    ASSERT_EQ(wide.run(ateThrough, {{"switchWindowTicks", 2}}).size(), 1u);
    EXPECT_EQ(wide.run(ateThrough, {{"switchWindowTicks", 2}})[0].evidenceJSON,
              R"({"activePrayer":"ranged","expectedPrayer":"magic","wave":1})");
    // An unusable constant falls back to the default.
    EXPECT_TRUE(wide.run(ateThrough, {{"switchWindowTicks", std::numeric_limits<double>::infinity()}}).empty());
}

TEST(EatingMistakeDetectors, PanicEatingCountsUsesAtOrJustAfterHits) {
    struct Case {
        std::int64_t offset;
        bool qualifies;
    };
    // A use must fall at the hit or shortly after it: 10 ms too early fails, 500 ms later passes
    // and 700 ms later fails.
    for (const Case c : {Case{0, true}, Case{-10, false}, Case{500, true}, Case{700, false}}) {
        EatingFight fight;
        // The hits are 15 seconds apart, so s2 is only tested against the first. Together with s1
        // it makes the default cluster of two, which shows that uses are grouped by wave and need
        // not be close in time.
        fight.hit(5000);
        fight.hit(20'000);
        fight.supply("s1", 20'000, "Shark");  // always qualifies
        fight.supply("s2", 5000 + c.offset, "Shark");
        EXPECT_EQ(fight.run(panic).size(), c.qualifies ? 1u : 0u) << c.offset;
    }
    // The use at 3200 follows the hit at 3000, while those at 1000 and 1300 follow the hit at
    // 1000, so wave 1 has three. The lone use in wave 2 is too few for an event. Although added
    // first, s1 is not the earliest, and the event must take the time 1000.
    EatingFight three;
    three.hit(1000);
    three.hit(3000);
    three.supply("s1", 3200, "Shark");
    three.supply("s2", 1000, "Shark");
    three.supply("s3", 1300, "Shark");
    three.supply("other", 1000, "Shark", 2);
    const auto events = three.run(panic);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].evidenceJSON, R"({"clusterSize":3,"wave":1})");
    EXPECT_EQ(events[0].at, eatingAt(1000));
    EXPECT_EQ(events[0].id, EatingDetectorSupport::stableUUID("panic-eating|a1|wave-1"));
    EXPECT_TRUE(three.run(panic, {{"minClusterSize", 4}}).empty());
    // Damage whose event was never recorded is no hit.
    EatingFight lost = three;
    // This removes the record made by the first hit. The supply at 1000 added a record with the
    // same id, so its time can still be found and only the damage loses its event.
    lost.detail.events.erase(lost.detail.events.begin());
    lost.detail.damage.resize(1);
    lost.detail.damage[0].eventID = "missing";
    EXPECT_TRUE(lost.run(panic).empty());
}

TEST(EatingMistakeDetectors, BrewDisciplineWantsARestoreSoonAfter) {
    struct Case {
        std::int64_t restoreOffset;
        bool reported;
    };
    // The restore must come at or after the brew: offsets 0 and 4700 are in time, 4900 is too late
    // and 100 ms before does not count.
    for (const Case c : {Case{4700, false}, Case{4900, true}, Case{0, false}, Case{-100, true}}) {
        EatingFight fight;
        // Capitals, outer spaces and the dose in brackets do not stop the name from matching. The
        // restore below is in wave 2 and still answers a brew of wave 1.
        fight.supply("b", 10'000, " Super Brew(4) ");
        fight.supply("r", 10'000 + c.restoreOffset, "Super restore(4)", 2);
        EXPECT_EQ(fight.run(brews).size(), c.reported ? 1u : 0u) << c.restoreOffset;
    }
    EatingFight both;
    // No separate restore follows, yet nothing is reported, because this name counts for both
    // sides.
    both.supply("b", 0, "brew of sanfew");
    EXPECT_TRUE(both.run(brews).empty());
    EatingFight two;
    // Two unanswered brews in wave 1 become one event with a count of 2, dated by the earlier one
    // at 1000 although it was added second. The brew without a wave is left out of the count.
    two.supply("b1", 9000, "Saradomin brew(3)");
    two.supply("b2", 1000, "Saradomin brew(2)");
    two.supply("b3", 1000, "Saradomin brew(1)", std::nullopt);
    const auto events = two.run(brews);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].evidenceJSON, R"({"brewCount":2,"wave":1})");
    EXPECT_EQ(events[0].at, eatingAt(1000));
    EXPECT_EQ(two.run(brews), events);
    // A blank item name matches nothing, and neither does an empty search word, which a plain
    // substring search would find in every name.
    EXPECT_FALSE(BrewDisciplineDetector::matches("   ", {"brew"}));
    EXPECT_FALSE(BrewDisciplineDetector::matches("Shark", {""}));
}

}  // namespace
}  // namespace orvane
