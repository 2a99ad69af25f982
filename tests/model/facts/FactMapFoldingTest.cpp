/*
 * Checks how lists of observed facts fold into one value per key, and how the death notice is
 * worded. The fold tests turn pairs of key and value into observations, pass them to static fold
 * functions and compare the whole resulting map, so a surplus or missing key fails just like a
 * wrong value. No store, clock or model is involved.
 */
#include <gtest/gtest.h>

#include "model/facts/FactMapFolding.h"
#include "model/notifications/DeathNotice.h"

namespace orvane {
namespace {

using Observations = std::vector<std::pair<std::string, std::string>>;  // entity key, value

// Sets only the key and the value text, so the position in the list is all that marks one
// observation of a key as later than another.
std::vector<FactObservation> facts(const Observations& values) {
    std::vector<FactObservation> list;
    for (const auto& [key, value] : values) {
        FactObservation observation;
        observation.entityKey = key;
        observation.valueJSON = value;
        list.push_back(observation);
    }
    return list;
}

// Only the bare JSON text true counts: the capitalised form and the quoted string both give false,
// but their keys stay in the map. The two ring entries give true because the second replaces the
// first.
TEST(FactMapFolding, CollectionLogIsExactlyTrueOfTheLatestObservation) {
    const auto log = FactMapFolding::collectionLog(facts({{"pet", "true"},
                                                          {"cape", "True"},
                                                          {"boots", "false"},
                                                          {"ring", "false"},
                                                          {"ring", "true"},
                                                          {"hat", "\"true\""}}));
    const std::map<std::string, bool> expected = {
        {"pet", true}, {"cape", false}, {"boots", false}, {"ring", true}, {"hat", false}};
    EXPECT_EQ(log, expected);
}

// A skill is kept when its last boosted reading is above its last readable base, and a missing
// base acts as 0: Prayer 5 is kept, Prayer 0 is not. For Ranged with base 80, readings 90 then 80
// leave nothing, since the last one decides, not the highest.
TEST(FactMapFolding, BoostedLevelsAboveTheLatestBase) {
    const struct {
        const char* name;
        Observations levels;
        Observations boosted;
        std::map<std::string, std::int64_t> expected;
    } cases[] = {
        {"boost above base", {{"Attack", "70"}}, {{"Attack", "75"}}, {{"Attack", 75}}},
        {"boost at base", {{"Attack", "70"}}, {{"Attack", "70"}}, {}},
        {"boost below base", {{"Attack", "70"}}, {{"Attack", "65"}}, {}},
        {"no base, boost 5", {}, {{"Prayer", "5"}}, {{"Prayer", 5}}},
        {"no base, boost 0", {}, {{"Prayer", "0"}}, {}},
        {"latest base decides", {{"Strength", "60"}, {"Strength", "62"}}, {{"Strength", "62"}}, {}},
        {"latest base 62 under boost 63",
         {{"Strength", "60"}, {"Strength", "62"}},
         {{"Strength", "63"}},
         {{"Strength", 63}}},
        {"unreadable base ignored", {{"Magic", "x"}}, {{"Magic", "3"}}, {{"Magic", 3}}},
        {"later reading at base clears the earlier boost",
         {{"Ranged", "80"}},
         {{"Ranged", "90"}, {"Ranged", "80"}},
         {}},
        {"later boost replaces", {{"Ranged", "80"}}, {{"Ranged", "90"}, {"Ranged", "85"}}, {{"Ranged", 85}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FactMapFolding::boostedLevels(facts(c.levels), facts(c.boosted)), c.expected) << c.name;
    }
}

// Only an absent location selects the unknown wording; an empty string counts as present and is
// inserted as it is.
TEST(DeathNotice, NamesTheLocationOrSaysItIsUnknown) {
    const struct {
        std::optional<std::string> location;
        const char* body;
    } cases[] = {
        {"Region 10546 (plane 0)", "You died at Region 10546 (plane 0). Orvane RS has your grave assistant ready."},
        {std::nullopt, "You died at an unknown location. Orvane RS has your grave assistant ready."},
        {"", "You died at . Orvane RS has your grave assistant ready."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeathNotice::body(c.location), c.body);
    }
    EXPECT_EQ(DeathNotice::title, "You died");
}

}  // namespace
}  // namespace orvane
