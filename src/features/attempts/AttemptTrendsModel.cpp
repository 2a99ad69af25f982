#include "features/attempts/AttemptTrendsModel.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <utility>

#include "features/mistakes/DeathSignatureClusterer.h"
#include "features/mistakes/WeaknessProfileBuilder.h"
#include "foundation/AppLog.h"
#include "storage/player/MistakeEventStore.h"

namespace orvane {

namespace {

constexpr std::int64_t kEveryRow = std::numeric_limits<std::int64_t>::max();

}  // namespace

AttemptTrendsModel::AttemptTrendsModel(Executor& main, Executor& worker, EncounterCatalog catalog)
    : main_(main),
      worker_(worker),
      catalog_(std::make_shared<const EncounterCatalog>(std::move(catalog))),
      sections_(std::make_shared<const AttemptAnalyzer::SectionsBySlug>(catalog_->sectionsBySlug())) {}

void AttemptTrendsModel::clearForNoProfile() {
    // An older detail or suggestions read must not refill what this clears.
    ++detailGeneration_;
    attempts.setIfChanged({});
    selectedAttemptDetail.setIfChanged(std::nullopt);
    attemptTrendData.setIfChanged(AttemptTrendData::empty());
    attemptDetails.setIfChanged({});
    deathAttemptSuggestions.setIfChanged({});
    weaknessProfile.setIfChanged(WeaknessProfile::empty());
    deathSignature.setIfChanged(DeathSignatureReport::hidden());
}

Task<void> AttemptTrendsModel::load(std::optional<std::string> encounterSlug, std::shared_ptr<PlayerDatabase> database,
                                    std::optional<std::string> profileID, std::vector<MistakeKindDef> kinds) {
    loadedKinds.setIfChanged(kinds);
    const auto generation = ++loadGeneration_;
    const auto suggestionsGeneration = ++suggestionsGeneration_;
    if (!database || !profileID) {
        clearForNoProfile();
        co_return;
    }
    auto read = runOn(worker_, main_,
                      [database, id = std::move(*profileID), slug = std::move(encounterSlug), kinds = std::move(kinds),
                       catalog = catalog_,
                       sections = sections_] { return readLoad(*database, id, slug, kinds, *catalog, *sections); });
    auto result = co_await read;
    if (generation != loadGeneration_) {
        co_return;
    }
    if (result.failure) {
        // The attempts and suggestions of the last good load stay on show.
        attemptTrendData.setIfChanged(AttemptTrendData::empty());
        attemptDetails.setIfChanged({});
        weaknessProfile.setIfChanged(WeaknessProfile::empty());
        deathSignature.setIfChanged(DeathSignatureReport::hidden());
        attemptsIssue.setIfChanged(std::move(result.failure));
        co_return;
    }
    attempts.setIfChanged(std::move(result.attempts));
    attemptDetails.setIfChanged(std::move(result.details));
    attemptTrendData.setIfChanged(std::move(result.trends));
    weaknessProfile.setIfChanged(std::move(result.why.weakness));
    deathSignature.setIfChanged(std::move(result.why.signature));
    // A suggestions read started after this load is newer than this one's.
    if (suggestionsGeneration != suggestionsGeneration_) {
        attemptsIssue.setIfChanged(std::nullopt);
        co_return;
    }
    // The issue is cleared and, when the suggestions failed, set again: one
    // write of the final text keeps an unchanged failure quiet.
    attemptsIssue.setIfChanged(result.suggestions.failure);
    deathAttemptSuggestions.setIfChanged(std::move(result.suggestions.suggestions));
}

AttemptTrendsModel::LoadResult AttemptTrendsModel::readLoad(PlayerDatabase& database, const std::string& profileID,
                                                            const std::optional<std::string>& encounterSlug,
                                                            const std::vector<MistakeKindDef>& kinds,
                                                            const EncounterCatalog& catalog,
                                                            const AttemptAnalyzer::SectionsBySlug& sections) {
    LoadResult result;
    try {
        result.attempts = database.fetchAttempts(profileID, encounterSlug);
        const auto count = std::min(result.attempts.size(), detailReadLimit);
        for (std::size_t i = 0; i < count; ++i) {
            if (auto detail = database.fetchAttemptDetail(result.attempts[i].id)) {
                result.details.push_back(std::move(*detail));
            }
        }
    } catch (const std::exception& error) {
        result.failure = error.what();
        result.attempts.clear();
        result.details.clear();
        return result;
    }
    result.trends = AttemptAnalyzer::trends(result.attempts, result.details, sections);
    result.why = rebuildWhySurfaces(result.details, database, profileID, encounterSlug, kinds, sections);
    result.suggestions = readSuggestions(database, profileID, catalog);
    return result;
}

AttemptTrendsModel::WhySurfaces AttemptTrendsModel::rebuildWhySurfaces(
    const std::vector<AttemptDetail>& details, PlayerDatabase& database, const std::string& profileID,
    const std::optional<std::string>& encounterSlug, const std::vector<MistakeKindDef>& kinds,
    const AttemptAnalyzer::SectionsBySlug& sections) {
    // Both reads are best effort: a failure leaves the weakness profile
    // without them; only the log says so.
    std::vector<MistakeEvent> events;
    if (auto* store = database.mistakeEventStore()) {
        try {
            events = store->fetchMistakeEvents(profileID, std::nullopt, kEveryRow);
        } catch (const std::exception& error) {
            AppLog::warning("AttemptTrends", std::string("Mistake events unreadable: ") + error.what());
            events.clear();
        }
    }
    std::vector<SimResult> simResults;
    try {
        simResults = database.fetchSimResults(profileID, std::optional<std::string>(), kEveryRow);
    } catch (const std::exception& error) {
        AppLog::warning("AttemptTrends", std::string("Practice results unreadable: ") + error.what());
        simResults.clear();
    }

    WhySurfaces why;
    why.weakness = WeaknessProfileBuilder::build(events, details, simResults, kinds, encounterSlug);

    const std::vector<EncounterWaveSection> noSections;
    const std::vector<EncounterWaveSection>* encounterSections = &noSections;
    if (encounterSlug) {
        if (const auto found = sections.find(*encounterSlug); found != sections.end()) {
            encounterSections = &found->second;
        }
    }
    std::vector<AttemptDetail> deaths;
    std::copy_if(details.begin(), details.end(), std::back_inserter(deaths),
                 [](const AttemptDetail& detail) { return detail.attempt.outcome == AttemptOutcome::death; });
    why.signature = DeathSignatureClusterer::report(deaths, *encounterSections, deathSignatureRecentLimit,
                                                    deathSignatureLowSupplyPerWave);
    return why;
}

AttemptTrendsModel::SuggestionsRead AttemptTrendsModel::readSuggestions(PlayerDatabase& database,
                                                                        const std::string& profileID,
                                                                        const EncounterCatalog& catalog) {
    SuggestionsRead read;
    try {
        read.suggestions = database.fetchDeathAttemptSuggestions(profileID, catalog);
    } catch (const std::exception& error) {
        read.suggestions.clear();
        read.failure = error.what();
    }
    return read;
}

Task<void> AttemptTrendsModel::loadDeathAttemptSuggestions(std::shared_ptr<PlayerDatabase> database,
                                                           std::optional<std::string> profileID) {
    const auto generation = ++suggestionsGeneration_;
    if (!database || !profileID) {
        deathAttemptSuggestions.setIfChanged({});
        co_return;
    }
    auto read = runOn(worker_, main_, [database, id = std::move(*profileID), catalog = catalog_] {
        return readSuggestions(*database, id, *catalog);
    });
    auto result = co_await read;
    if (generation != suggestionsGeneration_) {
        co_return;
    }
    deathAttemptSuggestions.setIfChanged(std::move(result.suggestions));
    if (result.failure) {
        attemptsIssue.setIfChanged(std::move(result.failure));
    }
}

Task<void> AttemptTrendsModel::loadAttemptDetail(std::string id, std::shared_ptr<PlayerDatabase> database) {
    if (!database) {
        co_return;
    }
    const auto generation = ++detailGeneration_;
    struct DetailRead {
        std::optional<AttemptDetail> detail;
        std::optional<std::string> failure;
    };
    auto read = runOn(worker_, main_, [database, id = std::move(id)] {
        DetailRead result;
        try {
            result.detail = database->fetchAttemptDetail(id);
        } catch (const std::exception& error) {
            result.failure = error.what();
        }
        return result;
    });
    auto result = co_await read;
    if (generation != detailGeneration_) {
        co_return;
    }
    if (result.failure) {
        attemptsIssue.setIfChanged(std::move(result.failure));
        co_return;
    }
    selectedAttemptDetail.setIfChanged(std::move(result.detail));
    attemptsIssue.setIfChanged(std::nullopt);
}

}  // namespace orvane
