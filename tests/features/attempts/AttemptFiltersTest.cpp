/*
 * Pins down how a list of attempts is narrowed by encounter, outcome and start time, how the
 * selected attempt is repaired afterwards, and what the menus and section titles say. The choices
 * live as settable values on an AttemptFilters object, and filteredAttempts reads them together
 * with a "now" handed in by the caller. Its result is then passed on to filteredDetails and
 * refreshSelectedAttempt, so the order is to set the choices, filter, then narrow the details or
 * repair the selection. The rest checks static helpers that depend on their arguments alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/attempts/AttemptFilters.h"

namespace orvane {
namespace {

using std::chrono::days;
using std::chrono::seconds;

// A fixed "now" that is passed into each filtering call, so window edges can be tested to the
// second without reading a clock.
const Instant kFilterNow{std::chrono::seconds(1'770'000'000)};

// The defaults describe a completed inferno run from a plug-in, so a test spells out just the
// fields it varies.
CombatAttempt filterAttempt(const std::string& id, Instant startedAt,
                            AttemptOutcome outcome = AttemptOutcome::completed,
                            const std::string& encounter = "inferno", const std::string& source = "runelite_connect") {
    CombatAttempt attempt;
    attempt.id = id;
    attempt.profileID = "p1";
    attempt.encounterSlug = encounter;
    attempt.startedAt = startedAt;
    attempt.outcome = outcome;
    attempt.deepestWave = 30;
    attempt.source = source;
    return attempt;
}

// Comparing ids instead of whole attempts checks membership and order at once and keeps failure
// output short.
std::vector<std::string> filterIDs(const std::vector<CombatAttempt>& attempts) {
    std::vector<std::string> ids;
    for (const auto& attempt : attempts) {
        ids.push_back(attempt.id);
    }
    return ids;
}

EncounterCatalog filterCatalog() {
    return EncounterCatalog{
        {{"inferno", "The Inferno", {9043}, 69, "", {}}, {"fortis-colosseum", "Fortis Colosseum", {7216}, 12, "", {}}}};
}

TEST(AttemptFilters, OutcomeAndRangeKeepAnAttemptStartedExactlyOneWindowAgo) {
    AttemptFilters filters(filterCatalog());
    // 30 days are 30 * 86,400 = 2,592,000 seconds, so "edge" lies exactly on the window's limit
    // and "just-past-edge" one second beyond it. The two "yesterday" rows share a start time,
    // which leaves the outcome as the one thing that can separate them.
    const std::vector<CombatAttempt> attempts{
        filterAttempt("yesterday-death", kFilterNow - days(1), AttemptOutcome::death),
        filterAttempt("yesterday", kFilterNow - days(1)),
        filterAttempt("edge", kFilterNow - seconds(2'592'000)),
        filterAttempt("just-past-edge", kFilterNow - seconds(2'592'001)),
        filterAttempt("month-ago", kFilterNow - days(31)),
    };
    // With nothing chosen, no row is dropped, not even the one from 31 days ago.
    EXPECT_EQ(filters.filteredAttempts(attempts, kFilterNow).size(), 5u);

    // Both choices must hold at once: the outcome removes "yesterday-death", the range removes
    // "just-past-edge" and "month-ago".
    filters.selectedOutcome.set(AttemptOutcome::completed);
    filters.selectedDateRange.set(AttemptDateRange::last30Days);
    EXPECT_EQ(filterIDs(filters.filteredAttempts(attempts, kFilterNow)),
              (std::vector<std::string>{"yesterday", "edge"}));

    // The outcome chosen above stays in force when the range changes, so the death from yesterday
    // is still left out.
    filters.selectedDateRange.set(AttemptDateRange::last7Days);
    EXPECT_EQ(filterIDs(filters.filteredAttempts(attempts, kFilterNow)), std::vector<std::string>{"yesterday"});

    // An outcome nobody has leaves nothing and nothing selected.
    filters.selectedOutcome.set(AttemptOutcome::abandoned);
    const auto none = filters.filteredAttempts(attempts, kFilterNow);
    EXPECT_TRUE(none.empty());
    // This id exists in the full list but not in the filtered one. The repair judges the selection
    // by the list it is given, so it must clear it.
    filters.selectedAttemptID.set(std::string("yesterday"));
    filters.refreshSelectedAttempt(none);
    EXPECT_FALSE(filters.selectedAttemptID().has_value());
}

TEST(AttemptFilters, AChosenEncounterKeepsOnlyItsAttemptsAndTheirDetails) {
    AttemptFilters filters(filterCatalog());
    // The two encounters alternate, so the kept rows are not neighbours and their relative order
    // is put to the test.
    const std::vector<CombatAttempt> attempts{
        filterAttempt("col-2", kFilterNow - days(1), AttemptOutcome::death, "fortis-colosseum"),
        filterAttempt("inf-2", kFilterNow - days(2)),
        filterAttempt("col-1", kFilterNow - days(3), AttemptOutcome::completed, "fortis-colosseum"),
        filterAttempt("inf-1", kFilterNow - days(4)),
    };
    std::vector<AttemptDetail> details;
    for (const auto& attempt : attempts) {
        AttemptDetail detail;
        detail.attempt = attempt;
        details.push_back(detail);
    }

    filters.selectedEncounterSlug.set(std::string("fortis-colosseum"));
    const auto listed = filters.filteredAttempts(attempts, kFilterNow);
    EXPECT_EQ(filterIDs(listed), (std::vector<std::string>{"col-2", "col-1"}));
    // filteredDetails is static and cannot see the choices. It follows the attempts passed to it,
    // so the caller has to hand over an already filtered list.
    const auto listedDetails = AttemptFilters::filteredDetails(details, listed);
    ASSERT_EQ(listedDetails.size(), 2u);
    EXPECT_EQ(listedDetails[0].attempt.id, "col-2");
    EXPECT_EQ(listedDetails[1].attempt.id, "col-1");

    // An empty model list derives nothing.
    EXPECT_TRUE(filters.filteredAttempts({}, kFilterNow).empty());
    // An empty list of attempts keeps no detail, although four are offered. It does not mean "no
    // filter".
    EXPECT_TRUE(AttemptFilters::filteredDetails(details, {}).empty());
}

TEST(AttemptFilters, TheSelectionIsRepairedOnlyWhenItIsNoLongerListed) {
    const std::vector<CombatAttempt> listed{filterAttempt("newest", kFilterNow - days(1)),
                                            filterAttempt("older", kFilterNow - days(2))};
    // Each row gives the selection before the repair, the list it is checked against and the
    // selection expected after it. The list runs newest first, so taking the newest here also
    // means taking its first entry.
    const struct {
        const char* name;
        std::optional<std::string> before;
        std::vector<CombatAttempt> filtered;
        std::optional<std::string> after;
    } cases[] = {
        {"a listed selection stays, though not first", "older", listed, "older"},
        {"an unlisted selection moves to the newest", "gone", listed, "newest"},
        {"no selection takes the newest", std::nullopt, listed, "newest"},
        {"an empty list selects nothing", "older", {}, std::nullopt},
        {"nothing stays nothing on an empty list", std::nullopt, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, so no selection carries over from the row before.
        AttemptFilters filters(filterCatalog());
        filters.selectedAttemptID.set(c.before);
        filters.refreshSelectedAttempt(c.filtered);
        EXPECT_EQ(filters.selectedAttemptID(), c.after);
    }
}

TEST(AttemptFilters, EncounterTitlesFallBackToTheSlugsWords) {
    AttemptFilters filters(filterCatalog());
    // The catalogue's own title wins. The next two slugs are not in it, so their titles are built
    // by splitting at the hyphen and capitalising each word.
    EXPECT_EQ(filters.encounterTitle("inferno"), "The Inferno");
    EXPECT_EQ(filters.encounterTitle("fight-caves"), "Fight Caves");
    // "THE" becomes "The": the letters after the first are lowered too, not just the first one
    // raised.
    EXPECT_EQ(filters.encounterTitle("THE-gauntlet"), "The Gauntlet");

    // No encounter and no comparison: every encounter.
    EXPECT_EQ(filters.trendEncounterTitle({}, {}), "All encounters");
    // The comparison names the latest attempt's encounter.
    const std::vector<CombatAttempt> caves{
        filterAttempt("c1", kFilterNow - days(1), AttemptOutcome::completed, "fight-caves")};
    // The title found through the comparison takes the same fallback, since "fight-caves" is
    // missing from the catalogue.
    EXPECT_EQ(filters.trendEncounterTitle(caves, {}), "Fight Caves");
    // A chosen encounter names itself whatever the comparison says.
    filters.selectedEncounterSlug.set(std::string("inferno"));
    EXPECT_EQ(filters.trendEncounterTitle(caves, {}), "The Inferno");
}

TEST(AttemptFilters, MenusOfferTheirOptionsInOrder) {
    AttemptFilters filters(filterCatalog());
    std::vector<std::string> encounterLabels;
    // Labels are made from the very options the menu offers, so this checks the two functions as a
    // pair: the entry for every encounter comes first, then the catalogue's order.
    for (const auto& slug : filters.encounterOptions()) {
        encounterLabels.push_back(filters.encounterOptionLabel(slug));
    }
    EXPECT_EQ(encounterLabels, (std::vector<std::string>{"All", "The Inferno", "Fortis Colosseum"}));

    AttemptFilters bare(EncounterCatalog{});
    // Even an empty catalogue leaves the "All" entry. The size is asserted first because the next
    // line indexes it.
    ASSERT_EQ(bare.encounterOptions().size(), 1u);
    EXPECT_EQ(bare.encounterOptionLabel(bare.encounterOptions()[0]), "All");

    std::vector<std::string> outcomeLabels;
    // The outcome menu is static and also starts with an entry that stands for no choice.
    for (const auto& outcome : AttemptFilters::outcomeOptions()) {
        outcomeLabels.push_back(AttemptFilters::outcomeOptionLabel(outcome));
    }
    EXPECT_EQ(outcomeLabels, (std::vector<std::string>{"All", "In Progress", "Completed", "Death", "Abandoned"}));

    std::vector<std::string> rangeLabels;
    for (const auto range : AttemptFilters::dateRangeOptions()) {
        rangeLabels.push_back(AttemptFilters::dateRangeOptionLabel(range));
    }
    EXPECT_EQ(rangeLabels, (std::vector<std::string>{"All time", "Last 7 days", "Last 30 days", "Last 90 days"}));
}

TEST(AttemptFilters, WhatTheSectionsShow) {
    // Manual attempts are those entered by hand, never a plug-in's.
    const struct {
        const char* source;
        bool manual;
    } sources[] = {{"manual", true}, {"dink", false}, {"runelite_journal", false}, {"inferred", false}};
    // Each source is tried as the only attempt in the list, so the answer depends on that source
    // alone.
    for (const auto& s : sources) {
        SCOPED_TRACE(s.source);
        EXPECT_EQ(AttemptFilters::includesManualAttempts(
                      {filterAttempt("a", kFilterNow, AttemptOutcome::completed, "inferno", s.source)}),
                  s.manual);
    }
    EXPECT_FALSE(AttemptFilters::includesManualAttempts({}));

    WeaknessProfile gathering;
    // A kind that still lacks a large enough sample is enough to show the panel, even though
    // nothing is ranked yet.
    gathering.insufficientSample.push_back({"late-switch", "Late switch", 3, 10, std::nullopt});
    WeaknessProfile ranked;
    // A default row will do, because the panel depends on a row being there and not on its
    // contents.
    ranked.ranked.push_back(WeaknessRow{});
    EXPECT_FALSE(AttemptFilters::showsWeaknessPanel(WeaknessProfile::empty()));
    EXPECT_TRUE(AttemptFilters::showsWeaknessPanel(gathering));
    EXPECT_TRUE(AttemptFilters::showsWeaknessPanel(ranked));

    DrillScenarioDefinition jad;
    jad.slug = "single-jad";
    DrillScenarioDefinition sol;
    sol.slug = "sol-heredit";
    // The same drill is passed twice and appears once, since the result is a set.
    EXPECT_EQ(AttemptFilters::availableDrillSlugs({jad, sol, jad}),
              (std::set<std::string>{"single-jad", "sol-heredit"}));
}

}  // namespace
}  // namespace orvane
