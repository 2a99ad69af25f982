#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/EncounterCatalog.h"
#include "features/attempts/AttemptAnalyzer.h"
#include "features/attempts/AttemptDateRange.h"
#include "features/mistakes/WeaknessProfile.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "records/attempts/AttemptDetail.h"
#include "records/attempts/AttemptOutcome.h"
#include "records/attempts/CombatAttempt.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane {

// The attempts tool's filter and selection state and every list it derives
// from the trends model's values. Nothing is cached: the screen asks again
// on each draw. Each field announces only a real change, so the screen can
// react to a menu choice (reload for an encounter, repair the selection for
// an outcome or range).
class AttemptFilters {
public:
    explicit AttemptFilters(EncounterCatalog catalog);
    AttemptFilters(const AttemptFilters&) = delete;
    AttemptFilters& operator=(const AttemptFilters&) = delete;

    Published<std::optional<std::string>> selectedAttemptID;
    Published<std::optional<std::string>> selectedEncounterSlug;  // none: every encounter
    Published<std::optional<AttemptOutcome>> selectedOutcome;     // none: every outcome
    Published<AttemptDateRange> selectedDateRange{AttemptDateRange::all};

    const EncounterCatalog& catalog() const { return catalog_; }

    // The attempts, in their order, that pass the outcome and range (an
    // attempt started exactly one window before `now` stays) and belong to
    // the selected encounter, so a list loaded for every encounter never
    // mixes them.
    std::vector<CombatAttempt> filteredAttempts(const std::vector<CombatAttempt>& attempts, Instant now) const;
    // The details, in their order, of the filtered attempts.
    static std::vector<AttemptDetail> filteredDetails(const std::vector<AttemptDetail>& details,
                                                      const std::vector<CombatAttempt>& filtered);
    // Whether any filtered attempt was entered by hand.
    static bool includesManualAttempts(const std::vector<CombatAttempt>& filtered);
    static std::set<std::string> availableDrillSlugs(const std::vector<DrillScenarioDefinition>& scenarios);
    // Ranked rows or kinds still gathering samples.
    static bool showsWeaknessPanel(const WeaknessProfile& profile);

    // The catalogue's title, else the slug's words capitalised ("fight-caves" -> "Fight Caves").
    std::string encounterTitle(const std::string& slug) const;
    // The selected encounter's title, else the title of the encounter the
    // best-versus-latest comparison picks, else "All encounters".
    std::string trendEncounterTitle(const std::vector<CombatAttempt>& filtered,
                                    const std::vector<AttemptDetail>& filteredDetails) const;
    // Keeps a selection that is still listed, else selects the first listed
    // attempt (or none).
    void refreshSelectedAttempt(const std::vector<CombatAttempt>& filtered);

    // The three menus: options in order and their labels, index for index.
    std::vector<std::optional<std::string>> encounterOptions() const;
    std::string encounterOptionLabel(const std::optional<std::string>& slug) const;
    static std::vector<std::optional<AttemptOutcome>> outcomeOptions();
    static std::string outcomeOptionLabel(const std::optional<AttemptOutcome>& outcome);
    static std::vector<AttemptDateRange> dateRangeOptions();
    static std::string dateRangeOptionLabel(AttemptDateRange range);

private:
    EncounterCatalog catalog_;
    AttemptAnalyzer::SectionsBySlug sections_;
};

}  // namespace orvane
