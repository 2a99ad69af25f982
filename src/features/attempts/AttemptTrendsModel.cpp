/*
 * Reads a profile's attempts and what is derived from them on the worker, then publishes the
 * results on the main executor. A load reads the list afresh, while a refresh re-reads named
 * attempts and patches the snapshot kept in loaded_; both end in apply. Suggestions and the
 * selected attempt's detail can also be read on their own. Each kind of read takes a number from
 * its own generation counter before suspending, and a result whose number is no longer current is
 * dropped. The read functions get their inputs as arguments and leave the published state alone.
 */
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

// Passed as a row limit where the whole history is wanted.
constexpr std::int64_t kEveryRow = std::numeric_limits<std::int64_t>::max();

}  // namespace

// sections_ is built from catalog_, so catalog_ has to be declared before it in the class: members
// are initialised in declaration order. Both are shared and const, so a worker job can hold them
// by copying a pointer.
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
    // Stored before the early return and before kinds is moved into the job; a refresh that falls
    // back to a full load takes the kinds from here.
    loadedKinds.setIfChanged(kinds);
    // Both numbers are taken before the first suspension, so this load supersedes reads already
    // under way. The suggestions counter rises too because a load brings its own suggestions.
    const auto generation = ++loadGeneration_;
    const auto suggestionsGeneration = ++suggestionsGeneration_;
    if (!database || !profileID) {
        clearForNoProfile();
        co_return;
    }
    // The job owns values and shared pointers and does not capture the model, so the database and
    // catalog stay alive until the read ends.
    auto read = runOn(worker_, main_,
                      [database, id = std::move(*profileID), slug = std::move(encounterSlug), kinds = std::move(kinds),
                       catalog = catalog_,
                       sections = sections_] { return readLoad(*database, id, slug, kinds, *catalog, *sections); });
    auto result = co_await read;
    apply(std::move(result), generation, suggestionsGeneration);
}

// Patches the loaded state with the named attempts. One refresh runs at a time: a call made
// meanwhile queues its ids and returns before they are read, and the running loop picks them up in
// its next round.
Task<void> AttemptTrendsModel::refreshAttempts(std::vector<std::string> attemptIDs,
                                               std::shared_ptr<PlayerDatabase> database,
                                               std::optional<std::string> profileID) {
    if (attemptIDs.empty()) {
        co_return;
    }
    if (refreshing_) {
        // The running refresh takes these too before it ends.
        pendingRefresh_.insert(pendingRefresh_.end(), attemptIDs.begin(), attemptIDs.end());
        co_return;
    }
    refreshing_ = true;
    while (!attemptIDs.empty()) {
        // Moving the snapshot out gives the worker sole use of it while it edits in place. loaded_
        // stays null until apply hands a snapshot back.
        auto base = std::move(loaded_);
        // Without a snapshot of this same profile there is nothing to patch, so a full load with
        // no encounter filter replaces the refresh. It reads the attempts anew, which makes the
        // queued ids redundant.
        if (!database || !profileID || !base || base->profileID != *profileID) {
            pendingRefresh_.clear();
            auto full = load(std::nullopt, database, profileID, loadedKinds());
            co_await full;
            break;
        }
        // Numbered like a load, so that whichever of a load and a refresh started last wins in
        // apply.
        const auto generation = ++loadGeneration_;
        const auto suggestionsGeneration = ++suggestionsGeneration_;
        // Copied now because base is moved into the job below, and the fallback load still needs
        // the filter and the kinds.
        const auto slug = base->encounterSlug;
        const auto kinds = base->kinds;
        auto read = runOn(worker_, main_,
                          [database, base = std::move(base), ids = std::move(attemptIDs), catalog = catalog_,
                           sections = sections_]() mutable {
                              return readRefresh(*database, std::move(base), ids, *catalog, *sections);
                          });
        auto result = co_await read;
        // Takes the ids queued during the read and leaves the queue empty. They become the next
        // round's work; with none, the loop ends.
        attemptIDs = std::exchange(pendingRefresh_, {});
        // No result means one of the ids has no detail in the store, which a patch cannot express,
        // so the same view is loaded in full. If a newer load has started since, that one already
        // covers it.
        if (!result) {
            if (generation == loadGeneration_) {
                pendingRefresh_.clear();
                auto full = load(slug, database, profileID, kinds);
                co_await full;
            }
            break;
        }
        // On success this puts the patched snapshot back in loaded_, where the next round finds
        // it. After a failed read loaded_ is null, so a further round does a full load.
        apply(std::move(*result), generation, suggestionsGeneration);
    }
    refreshing_ = false;
}

// Publishes the result of a load or a refresh. An outdated one changes nothing, not even loaded_.
void AttemptTrendsModel::apply(LoadResult result, std::uint64_t generation, std::uint64_t suggestionsGeneration) {
    if (generation != loadGeneration_) {
        return;
    }
    // Set before the branches below because applyDetailPlan may read loaded_. A failed result
    // carries no snapshot, which clears loaded_ and makes the next refresh load in full.
    loaded_ = std::move(result.loaded);
    if (result.failure) {
        // The attempts and suggestions of the last good load stay on show.
        attemptTrendData.setIfChanged(AttemptTrendData::empty());
        attemptDetails.setIfChanged({});
        weaknessProfile.setIfChanged(WeaknessProfile::empty());
        deathSignature.setIfChanged(DeathSignatureReport::hidden());
        attemptsIssue.setIfChanged(std::move(result.failure));
        return;
    }
    attempts.setIfChanged(std::move(result.attempts));
    // A refresh sends a plan of changes against the shown details; a load sends the complete list.
    if (result.detailPlan) {
        applyDetailPlan(result);
    } else {
        attemptDetails.setIfChanged(std::move(result.details));
    }
    attemptTrendData.setIfChanged(std::move(result.trends));
    weaknessProfile.setIfChanged(std::move(result.why.weakness));
    deathSignature.setIfChanged(std::move(result.why.signature));
    // A suggestions read started after this load is newer than this one's.
    if (suggestionsGeneration != suggestionsGeneration_) {
        attemptsIssue.setIfChanged(std::nullopt);
        return;
    }
    // The issue is cleared and, when the suggestions failed, set again: one
    // write of the final text keeps an unchanged failure quiet.
    attemptsIssue.setIfChanged(result.suggestions.failure);
    deathAttemptSuggestions.setIfChanged(std::move(result.suggestions.suggestions));
}

// Rebuilds the shown details from the plan, where a row is either an index into the previous list
// or a detail read by the worker.
void AttemptTrendsModel::applyDetailPlan(LoadResult& result) {
    auto& plan = *result.detailPlan;
    const auto& shown = attemptDetails();
    // The plan's indices mean something only against the list the worker started from, so the ids
    // must agree in number and order.
    const bool matches = shown.size() == plan.previousIDs.size() &&
                         std::equal(shown.begin(), shown.end(), plan.previousIDs.begin(),
                                    [](const AttemptDetail& detail, const std::string& id) { return detail.attempt.id == id; });
    if (!matches) {
        // Set meanwhile by someone else: the whole list, as the refresh left it.
        attemptDetails.setIfChanged(loaded_ ? loaded_->details : std::vector<AttemptDetail>{});
        return;
    }
    // The list is unchanged only if row i keeps index i throughout. Rows 0, 1 over two shown
    // details write nothing; a new detail followed by 0, 1 puts it in front of both.
    bool unchanged = plan.rows.size() == shown.size();
    for (std::size_t i = 0; unchanged && i < plan.rows.size(); ++i) {
        const auto* kept = std::get_if<std::size_t>(&plan.rows[i]);
        unchanged = kept != nullptr && *kept == i;
    }
    if (unchanged) {
        return;
    }
    // Built in a separate vector because rows can change position. Kept details are moved out of
    // the old list, so an index may occur only once in the plan.
    attemptDetails.update([&](std::vector<AttemptDetail>& details) {
        std::vector<AttemptDetail> next;
        next.reserve(plan.rows.size());
        for (auto& row : plan.rows) {
            if (auto* kept = std::get_if<std::size_t>(&row)) {
                next.push_back(std::move(details[*kept]));
            } else {
                next.push_back(std::get<AttemptDetail>(std::move(row)));
            }
        }
        details = std::move(next);
    });
}

// Reads everything for one view on the worker. An error in the attempts or their details fails the
// whole result; errors in the mistakes, practice results or suggestions do not.
AttemptTrendsModel::LoadResult AttemptTrendsModel::readLoad(PlayerDatabase& database, const std::string& profileID,
                                                            const std::optional<std::string>& encounterSlug,
                                                            const std::vector<MistakeKindDef>& kinds,
                                                            const EncounterCatalog& catalog,
                                                            const AttemptAnalyzer::SectionsBySlug& sections) {
    LoadResult result;
    try {
        result.attempts = database.fetchAttempts(profileID, encounterSlug);
        // Details are read for at most the first detailReadLimit attempts, though the attempt list
        // itself is complete. An attempt without a detail is skipped, so there may be fewer
        // details than this count.
        const auto count = std::min(result.attempts.size(), detailReadLimit);
        for (std::size_t i = 0; i < count; ++i) {
            if (auto detail = database.fetchAttemptDetail(result.attempts[i].id)) {
                result.details.push_back(std::move(*detail));
            }
        }
    } catch (const std::exception& error) {
        result.failure = error.what();
        // Drops what was read before the error, so a failed result holds no partial lists.
        result.attempts.clear();
        result.details.clear();
        return result;
    }
    // Computed once for the trends, then kept in the snapshot at the same positions as the
    // details, so a refresh can reuse those of untouched attempts.
    auto tallies = AttemptAnalyzer::tallies(result.details);
    result.trends = AttemptAnalyzer::trends(result.attempts, result.details, tallies, sections);
    // The snapshot gets its own copies because the result's lists are moved into the published
    // state. The empty slot is the weakness tally, which readWhyInputs fills before
    // buildWhySurfaces reads it.
    auto loaded = std::make_shared<Loaded>(
        Loaded{profileID, encounterSlug, kinds, result.attempts, result.details, {}, std::move(tallies)});
    readWhyInputs(database, *loaded);
    result.why = buildWhySurfaces(*loaded, sections);
    result.suggestions = readSuggestions(database, profileID, catalog);
    result.loaded = std::move(loaded);
    return result;
}

// Patches the snapshot in place; base and next are the same object. An absent result asks the
// caller for a full load, whereas an exception gives a failed result and the half-edited snapshot
// is let go.
std::optional<AttemptTrendsModel::LoadResult> AttemptTrendsModel::readRefresh(
    PlayerDatabase& database, std::shared_ptr<Loaded> next, const std::vector<std::string>& attemptIDs,
    const EncounterCatalog& catalog, const AttemptAnalyzer::SectionsBySlug& sections) {
    Loaded& base = *next;
    // The store's order: newest first, then by id, descending.
    const auto newer = [](const CombatAttempt& left, const CombatAttempt& right) {
        return left.startedAt != right.startedAt ? left.startedAt > right.startedAt : left.id > right.id;
    };
    std::vector<AttemptDetail> fresh;
    std::vector<std::string> folded;
    std::vector<MistakeEvent> freshMistakes;
    LoadResult::DetailPlan plan;
    try {
        for (const auto& id : attemptIDs) {
            auto detail = database.fetchAttemptDetail(id);
            if (!detail) {
                return std::nullopt;
            }
            const auto& attempt = detail->attempt;
            // Attempts outside the loaded profile or encounter filter do not belong in this view
            // and leave it untouched.
            if (attempt.profileID != base.profileID ||
                (base.encounterSlug && attempt.encounterSlug != *base.encounterSlug)) {
                continue;
            }
            // The old copy goes first, as its start time may have changed, and the insertion keeps
            // the list sorted. With starts 30, 20, 10, an attempt at 25 lands at index 1.
            std::erase_if(next->attempts, [&](const CombatAttempt& shown) { return shown.id == id; });
            next->attempts.insert(std::lower_bound(next->attempts.begin(), next->attempts.end(), attempt, newer),
                                  attempt);
            folded.push_back(id);
            // Moved last, since attempt refers into detail.
            fresh.push_back(std::move(*detail));
        }
        if (auto* store = database.mistakeEventStore()) {
            for (const auto& id : folded) {
                auto events = store->fetchMistakeEventsForAttempt(id);
                freshMistakes.insert(freshMistakes.end(), std::make_move_iterator(events.begin()),
                                     std::make_move_iterator(events.end()));
            }
        }
        // The details of the newest attempts, as a load reads them: a fresh
        // one where the post touched it, the loaded one otherwise. Only the
        // fresh and newly read ones cross to the main thread.
        plan.previousIDs.reserve(base.details.size());
        // The ids are copied before the loop below moves details out of base.
        for (const auto& detail : base.details) {
            plan.previousIDs.push_back(detail.attempt.id);
        }
        std::vector<AttemptDetail> details;
        std::vector<AttemptDetailTally> tallies;
        const auto count = std::min(next->attempts.size(), detailReadLimit);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& id = next->attempts[i].id;
            const auto matches = [&](const AttemptDetail& detail) { return detail.attempt.id == id; };
            if (auto found = std::find_if(fresh.begin(), fresh.end(), matches); found != fresh.end()) {
                // The plan gets a copy for the main thread; the original is moved into the
                // snapshot once it has been tallied.
                plan.rows.emplace_back(*found);
                tallies.push_back(AttemptAnalyzer::tally(*found));
                details.push_back(std::move(*found));
            } else if (auto kept = std::find_if(base.details.begin(), base.details.end(), matches);
                       kept != base.details.end()) {
                const auto at = static_cast<std::size_t>(kept - base.details.begin());
                // An untouched detail travels as its old position only. Its tally is reused, or
                // computed again if the snapshot has none at that position.
                plan.rows.emplace_back(at);
                tallies.push_back(at < base.detailTallies.size() ? std::move(base.detailTallies[at])
                                                                  : AttemptAnalyzer::tally(*kept));
                details.push_back(std::move(*kept));
            } else if (auto read = database.fetchAttemptDetail(id)) {
                // Reached when an attempt comes within the limit without having been among the
                // loaded details.
                plan.rows.emplace_back(*read);
                tallies.push_back(AttemptAnalyzer::tally(*read));
                details.push_back(std::move(*read));
            }
        }
        // Assigned only after the loop, which still searches the old details through base.
        next->details = std::move(details);
        next->detailTallies = std::move(tallies);
    } catch (const std::exception& error) {
        LoadResult failed;
        failed.failure = error.what();
        return failed;
    }
    // Without a store the empty event list would mean nothing was read, not that no mistakes were
    // made, so the tally is left alone. The ids go along because an attempt with no mistakes left
    // has no event to name it.
    if (database.mistakeEventStore()) {
        next->tally.replaceAttempts(folded, freshMistakes);
    }
    LoadResult result;
    result.attempts = next->attempts;
    result.detailPlan = std::move(plan);
    result.trends = AttemptAnalyzer::trends(result.attempts, next->details, next->detailTallies, sections);
    result.why = buildWhySurfaces(*next, sections);
    result.suggestions = readSuggestions(database, base.profileID, catalog);
    result.loaded = std::move(next);
    return result;
}

void AttemptTrendsModel::readWhyInputs(PlayerDatabase& database, Loaded& loaded) {
    // Both reads are best effort: a failure leaves the weakness profile
    // without them; only the log says so.
    // Counted by the store: the tally needs no event itself, and a long
    // history holds a hundred thousand of them.
    std::vector<MistakeEventCount> mistakes;
    // Having no store is not an error: the mistakes simply stay empty and nothing is logged.
    if (auto* store = database.mistakeEventStore()) {
        try {
            mistakes = store->fetchMistakeEventCounts(loaded.profileID);
        } catch (const std::exception& error) {
            AppLog::warning("AttemptTrends", std::string("Mistake events unreadable: ") + error.what());
            mistakes.clear();
        }
    }
    std::vector<SimResult> simResults;
    try {
        // Read across encounters and without a practical row limit, in a separate try block so
        // that unreadable mistakes do not cost the practice results.
        simResults = database.fetchSimResults(loaded.profileID, std::optional<std::string>(), kEveryRow);
    } catch (const std::exception& error) {
        AppLog::warning("AttemptTrends", std::string("Practice results unreadable: ") + error.what());
        simResults.clear();
    }
    loaded.tally = WeaknessTally::fromCounts(mistakes, simResults);
}

AttemptTrendsModel::WhySurfaces AttemptTrendsModel::buildWhySurfaces(const Loaded& loaded,
                                                                     const AttemptAnalyzer::SectionsBySlug& sections) {
    WhySurfaces why;
    why.weakness = WeaknessProfileBuilder::build(loaded.tally, loaded.details, loaded.kinds, loaded.encounterSlug);

    // Stands in when there is no encounter filter or the catalog lists no sections for it. The
    // pointer avoids copying the sections found.
    const std::vector<EncounterWaveSection> noSections;
    const std::vector<EncounterWaveSection>* encounterSections = &noSections;
    if (loaded.encounterSlug) {
        if (const auto found = sections.find(*loaded.encounterSlug); found != sections.end()) {
            encounterSections = &found->second;
        }
    }
    // The clusterer keeps only the deaths itself; the details are not copied.
    why.signature = DeathSignatureClusterer::report(loaded.details, *encounterSections, deathSignatureRecentLimit,
                                                    deathSignatureLowSupplyPerWave);
    return why;
}

// Turns an exception into an empty list plus its text, so that a load or refresh can still deliver
// its attempts.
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

// Reads the suggestions alone. Raising only their own counter lets a load under way still publish
// its attempts, while apply leaves the newer suggestions in place.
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
    // After a failure this empties the list and the issue is set below; a success leaves an issue
    // already on show as it is.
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
    // Carries three outcomes to the main thread: a detail, a failure text, or neither when the id
    // is not found.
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
    // A failed read keeps the previous selection; an id that is not found clears it below.
    if (result.failure) {
        attemptsIssue.setIfChanged(std::move(result.failure));
        co_return;
    }
    selectedAttemptDetail.setIfChanged(std::move(result.detail));
    attemptsIssue.setIfChanged(std::nullopt);
}

}  // namespace orvane
