/*
 * Checks that three dropdowns and one shared filter state stay in step both ways: picking an entry
 * writes the state, and writing the state changes the selection shown. The helpers fill a menu of
 * their own from the dropdown, so no popup has to open. The panel works on the caller's filters,
 * which are therefore declared first and outlive it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "features/attempts/AttemptFilters.h"
#include "screens/attempts/AttemptFiltersPanel.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

QStringList filterMenuLabels(OrvaneDropdown& dropdown) {
    QMenu menu;
    dropdown.populateMenu(menu);
    QStringList labels;
    for (QAction* action : menu.actions()) {
        labels.push_back(action->text());
    }
    return labels;
}

// The index counts menu entries from zero, with the "All" entry first, and must lie within the
// menu. trigger runs the action's handlers before it returns, so the local menu may go right
// after.
void pickFilterOption(OrvaneDropdown& dropdown, int index) {
    QMenu menu;
    dropdown.populateMenu(menu);
    menu.actions().at(index)->trigger();
}

EncounterCatalog panelCatalog() {
    return EncounterCatalog{
        {{"inferno", "The Inferno", {9043}, 69, "", {}}, {"fortis-colosseum", "Fortis Colosseum", {7216}, 12, "", {}}}};
}

TEST(AttemptFiltersPanel, OffersTheThreeMenusWithTheirLabels) {
    AttemptFilters filters(panelCatalog());
    AttemptFiltersPanel panel(filters);
    EXPECT_EQ(filterMenuLabels(*panel.encounterMenu()), (QStringList{"All", "The Inferno", "Fortis Colosseum"}));
    EXPECT_EQ(filterMenuLabels(*panel.outcomeMenu()),
              (QStringList{"All", "In Progress", "Completed", "Death", "Abandoned"}));
    EXPECT_EQ(filterMenuLabels(*panel.rangeMenu()),
              (QStringList{"All time", "Last 7 days", "Last 30 days", "Last 90 days"}));
    EXPECT_EQ(panel.encounterMenu()->selection(), "All");
    EXPECT_EQ(panel.outcomeMenu()->selection(), "All");
    EXPECT_EQ(panel.rangeMenu()->selection(), "All time");

    // An empty catalog still leaves "All" to choose.
    AttemptFilters bare{EncounterCatalog{}};
    AttemptFiltersPanel barePanel(bare);
    EXPECT_EQ(filterMenuLabels(*barePanel.encounterMenu()), QStringList{"All"});
}

TEST(AttemptFiltersPanel, ChoosingAnOptionWritesTheStateOnce) {
    AttemptFilters filters(panelCatalog());
    AttemptFiltersPanel panel(filters);
    int encounterChanges = 0;
    // Observing does not report the current value: the count is 1 after the first real choice.
    const auto heard = filters.selectedEncounterSlug.observe([&](const auto&) { ++encounterChanges; });

    // With "All" at 0, these pick Fortis Colosseum, Death and Last 30 days.
    pickFilterOption(*panel.encounterMenu(), 2);
    pickFilterOption(*panel.outcomeMenu(), 3);
    pickFilterOption(*panel.rangeMenu(), 2);
    EXPECT_EQ(filters.selectedEncounterSlug(), "fortis-colosseum");
    EXPECT_EQ(filters.selectedOutcome(), AttemptOutcome::death);
    EXPECT_EQ(filters.selectedDateRange(), AttemptDateRange::last30Days);

    // The same choice again is no change; "All" clears the encounter.
    pickFilterOption(*panel.encounterMenu(), 2);
    EXPECT_EQ(encounterChanges, 1);
    pickFilterOption(*panel.encounterMenu(), 0);
    EXPECT_FALSE(filters.selectedEncounterSlug().has_value());
    EXPECT_EQ(encounterChanges, 2);

    // A state written elsewhere shows in the menus.
    filters.selectedOutcome.set(AttemptOutcome::inProgress);
    EXPECT_EQ(panel.outcomeMenu()->selection(), "In Progress");
    EXPECT_EQ(panel.encounterMenu()->selection(), "All");
}

}  // namespace
}  // namespace orvane
