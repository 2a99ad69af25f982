#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "events/EncounterCatalog.h"
#include "features/attempts/AttemptAnalyzer.h"
#include "features/attempts/AttemptTrendData.h"
#include "features/mistakes/DeathSignatureReport.h"
#include "features/mistakes/WeaknessProfile.h"
#include "features/mistakes/WeaknessTally.h"
#include "foundation/Executor.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "records/attempts/AttemptDetail.h"
#include "records/attempts/CombatAttempt.h"
#include "records/mistakes/DeathAttemptSuggestion.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// One profile's combat attempts and what is drawn from them: the newest
// details, the trend charts, the deaths that could still be logged, the
// weakness profile and the death signature, and the last failure's text.
// Store reads and the statistics run on the worker; every property is
// written on the main executor and announced only when its value changes.
//
// Loads may overlap (the application reloads every encounter while the
// attempts tool loads one): each takes a generation number and a load that
// finds a newer one started when it resumes writes nothing, so the values on
// show always come from one load.
class AttemptTrendsModel {
public:
    static constexpr std::size_t detailReadLimit = 100;
    static constexpr std::int64_t deathSignatureRecentLimit = 20;
    static constexpr double deathSignatureLowSupplyPerWave = 0.5;

    AttemptTrendsModel(Executor& main, Executor& worker, EncounterCatalog catalog);
    AttemptTrendsModel(const AttemptTrendsModel&) = delete;
    AttemptTrendsModel& operator=(const AttemptTrendsModel&) = delete;

    // Every attempt of the profile (or of the encounter asked for), newest first.
    Published<std::vector<CombatAttempt>> attempts;
    // The stored details of at most the 100 newest attempts, same order.
    Published<std::vector<AttemptDetail>> attemptDetails;
    Published<std::optional<AttemptDetail>> selectedAttemptDetail;
    Published<AttemptTrendData> attemptTrendData{AttemptTrendData::empty()};
    // The last failure's own description; none after a successful load.
    Published<std::optional<std::string>> attemptsIssue;
    // Deaths of the whole profile not yet logged as attempts.
    Published<std::vector<DeathAttemptSuggestion>> deathAttemptSuggestions;
    Published<WeaknessProfile> weaknessProfile{WeaknessProfile::empty()};
    Published<DeathSignatureReport> deathSignature{DeathSignatureReport::hidden()};
    // The kinds handed to the last load, for reloads that pass them back.
    Published<std::vector<MistakeKindDef>> loadedKinds;

    const EncounterCatalog& encounterCatalog() const { return *catalog_; }

    // Reads the attempts (of one encounter, or all), the newest details, the
    // mistake events and practice results, then the death suggestions.
    // Without a store or a profile every list is cleared but the issue. A
    // failed attempts or detail read empties the derived values and keeps
    // the attempts and suggestions on show. Never throws.
    Task<void> load(std::optional<std::string> encounterSlug, std::shared_ptr<PlayerDatabase> database,
                    std::optional<std::string> profileID, std::vector<MistakeKindDef> kinds);
    // After a companion post: the values of the last load brought up to date
    // for the attempts it touched, reading only those attempts, their mistake
    // events and the death suggestions; everything else is what the last load
    // read. Without a last load of this profile, a full load. Never throws.
    Task<void> refreshAttempts(std::vector<std::string> attemptIDs, std::shared_ptr<PlayerDatabase> database,
                               std::optional<std::string> profileID);
    // One attempt's detail into `selectedAttemptDetail` (none for an unknown
    // id); a failure keeps the selection and sets the issue. Never throws.
    Task<void> loadAttemptDetail(std::string id, std::shared_ptr<PlayerDatabase> database);
    // The newest 20 unlinked deaths matched to the catalogue; a failure
    // empties the list and sets the issue. Never throws.
    Task<void> loadDeathAttemptSuggestions(std::shared_ptr<PlayerDatabase> database,
                                           std::optional<std::string> profileID);

    // What one load read and derived on the worker.
    struct LoadResult;

private:
    struct WhySurfaces {
        WeaknessProfile weakness;
        DeathSignatureReport signature;
    };
    struct SuggestionsRead {
        std::vector<DeathAttemptSuggestion> suggestions;
        std::optional<std::string> failure;
    };

    // What the last load read, for a refresh to build on.
    struct Loaded {
        std::string profileID;
        std::optional<std::string> encounterSlug;
        std::vector<MistakeKindDef> kinds;
        std::vector<CombatAttempt> attempts;
        std::vector<AttemptDetail> details;
        // The profile's mistake events and practice results as the weakness
        // profile counts them; a refresh re-counts only what it touched.
        WeaknessTally tally;
        // What the trends count of each of `details`, alike re-counted only
        // for the attempts a refresh touched.
        std::vector<AttemptDetailTally> detailTallies;
    };

    // Worker side of `load`.
    static LoadResult readLoad(PlayerDatabase& database, const std::string& profileID,
                               const std::optional<std::string>& encounterSlug,
                               const std::vector<MistakeKindDef>& kinds, const EncounterCatalog& catalog,
                               const AttemptAnalyzer::SectionsBySlug& sections);
    // Worker side of `refreshAttempts`; none when the touched attempts cannot
    // be folded into `base` (one is gone), so a full load must run.
    // `base` is the last load's, taken over and brought up to date in place.
    static std::optional<LoadResult> readRefresh(PlayerDatabase& database, std::shared_ptr<Loaded> base,
                                                 const std::vector<std::string>& attemptIDs,
                                                 const EncounterCatalog& catalog,
                                                 const AttemptAnalyzer::SectionsBySlug& sections);
    // The mistake events and practice results the weakness profile weighs.
    static void readWhyInputs(PlayerDatabase& database, Loaded& loaded);
    // Brings the published details to a refresh's order, moving the rows
    // kept and taking the fresh ones.
    void applyDetailPlan(LoadResult& result);
    // The weakness profile and death signature of the loaded details.
    static WhySurfaces buildWhySurfaces(const Loaded& loaded, const AttemptAnalyzer::SectionsBySlug& sections);
    // Publishes a finished read unless a newer load started meanwhile.
    void apply(LoadResult result, std::uint64_t generation, std::uint64_t suggestionsGeneration);
    static SuggestionsRead readSuggestions(PlayerDatabase& database, const std::string& profileID,
                                           const EncounterCatalog& catalog);
    void clearForNoProfile();

    Executor& main_;
    Executor& worker_;
    std::shared_ptr<const EncounterCatalog> catalog_;
    std::shared_ptr<const AttemptAnalyzer::SectionsBySlug> sections_;
    std::uint64_t loadGeneration_ = 0;
    std::uint64_t detailGeneration_ = 0;
    std::uint64_t suggestionsGeneration_ = 0;
    // Held by a refresh while it runs; one refresh at a time, the attempts
    // of posts made meanwhile wait in `pendingRefresh_`.
    std::shared_ptr<Loaded> loaded_;
    bool refreshing_ = false;
    std::vector<std::string> pendingRefresh_;
};

struct AttemptTrendsModel::LoadResult {
    // A refresh's details: per row, the position of a detail on show before
    // it, or one read fresh; the rest of the list is not copied across.
    struct DetailPlan {
        std::vector<std::string> previousIDs;
        std::vector<std::variant<std::size_t, AttemptDetail>> rows;
    };

    // Set when the attempts or a detail could not be read.
    std::optional<std::string> failure;
    std::vector<CombatAttempt> attempts;
    std::vector<AttemptDetail> details;  // from a full load
    std::optional<DetailPlan> detailPlan;  // from a refresh
    AttemptTrendData trends = AttemptTrendData::empty();
    WhySurfaces why;
    SuggestionsRead suggestions;
    // What a later refresh builds on; none after a failure.
    std::shared_ptr<Loaded> loaded;
};

}  // namespace orvane
