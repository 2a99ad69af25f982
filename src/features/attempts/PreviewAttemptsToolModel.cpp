/*
 * Serves the attempts tool from a list of details held in memory, with no store behind it. Loading
 * trends and saving both go through `publish`, which filters that list and writes the result
 * straight into the trends model's published properties; the trends model's own load methods are
 * not called here. The change signal follows once the new values are in place. Sample rows are
 * worked out from their index, so the same `now` and `count` give the same list.
 */
#include "features/attempts/PreviewAttemptsToolModel.h"

#include <algorithm>
#include <chrono>

#include "features/attempts/AttemptAnalyzer.h"

namespace orvane {

// `idle_` serves as both the main and the worker executor. It is declared before `trends_`, which
// keeps references to it, so it is built first and destroyed last; that order must hold.
PreviewAttemptsToolModel::PreviewAttemptsToolModel(EncounterCatalog catalog, std::vector<AttemptDetail> details,
                                                   Instant now)
    : trends_(idle_, idle_, std::move(catalog)), details_(std::move(details)), now_(now) {}

std::vector<AttemptDetail> PreviewAttemptsToolModel::sampleDetails(Instant now, int count) {
    std::vector<AttemptDetail> details;
    details.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const bool inferno = i % 3 != 2;
        AttemptDetail detail;
        CombatAttempt& attempt = detail.attempt;
        attempt.id = "preview-" + std::to_string(i);
        attempt.profileID = "preview";
        attempt.encounterSlug = inferno ? "inferno" : "fortis-colosseum";
        // Rows lie 26 hours apart, newest first: i = 0 starts 1 hour before `now`, i = 1 starts 27
        // hours before.
        attempt.startedAt = now - std::chrono::hours(1 + 26 * i);
        const std::int64_t maxWave = inferno ? 69 : 12;
        // Rows with i % 4 == 2 reach the last wave; the others are capped one below it, so they
        // cannot count as completed. With a count of 10, i = 0 gives 30 + 70 % 39 = 61, while a
        // Colosseum row that comes to 4 + 8 = 12 is cut to 11.
        const std::int64_t wave =
            i % 4 == 2
                ? maxWave
                : std::min<std::int64_t>(maxWave - 1, (inferno ? 30 : 4) + ((count - i) * 7) % (inferno ? 39 : 9));
        // Reaching the last wave outranks the abandoned pattern: i = 14 matches both and is
        // completed.
        attempt.outcome = wave == maxWave ? AttemptOutcome::completed
                          : i % 5 == 4    ? AttemptOutcome::abandoned
                                          : AttemptOutcome::death;
        // Only the stored wave is left out for i = 6, 13 and so on; the local one still sets the
        // duration, the splits and the waves of the death hits.
        attempt.deepestWave = i % 7 == 6 ? std::nullopt : std::optional<std::int64_t>(wave);
        attempt.endedAt = attempt.startedAt + std::chrono::minutes(20 + wave) + std::chrono::seconds(17);
        attempt.source = i % 4 == 1 ? "manual" : "runelite_connect";
        const std::string id = attempt.id;
        if (attempt.source == "manual") {
            detail.events.push_back({id + "-e", id, "manual-" + id, "MANUAL", attempt.startedAt,
                                     R"({"notes":"Healers on the pillar again."})"});
        } else {
            // Starts at wave 1 so that the "-w1" event named by the damage, supply and prayer rows
            // below exists. Inferno rows get waves 1, 9, 17 and so on, Colosseum rows 1, 3, 5.
            for (std::int64_t w = 1; w <= wave; w += inferno ? 8 : 2) {
                const std::string eventID = id + "-w" + std::to_string(w);
                detail.events.push_back({eventID, id, eventID, "WAVE", attempt.startedAt, "{}"});
                detail.splits.push_back({eventID + "-s", id, eventID, w, "Wave " + std::to_string(w),
                                         std::optional<std::int64_t>(w * (inferno ? 41'300 : 95'600) + i * 1'250)});
            }
            detail.damage = {{id + "-d1", id, id + "-w1", inferno ? "Jal-Xil" : "Minotaur", 34},
                             {id + "-d2", id, id + "-w1", inferno ? "Jal-Zek" : "Javelin Colossus", 49},
                             {id + "-d3", id, id + "-w1", inferno ? "Jal-Xil" : "Minotaur", 21}};
            detail.supplies = {{id + "-u1", id, id + "-w1", 6685, std::string("Saradomin brew(4)"), 4, 10},
                               {id + "-u2", id, id + "-w1", 385, std::nullopt, 3, 12}};
            detail.prayerImpacts = {
                {id + "-p1", id, id + "-w1", attempt.startedAt, 12, inferno ? "Jal-Xil" : "Minotaur",
                 std::string("ranged"), std::string("ranged"), std::string("ranged"), true},
                {id + "-p2", id, id + "-w1", attempt.startedAt, std::nullopt, inferno ? "Jal-Zek" : "Serpent shaman",
                 std::string("magic"), std::string("magic"), std::string("ranged"), false}};
            if (attempt.outcome == AttemptOutcome::death) {
                detail.deathHits = {
                    {id + "-h0", id, id + "-death", 0, attempt.startedAt, wave, inferno ? "Jal-Zek" : "Minotaur", 17,
                     std::string("magic"), std::string("magic"), std::string("magic"), true},
                    {id + "-h1", id, id + "-death", 1, attempt.startedAt, wave,
                     inferno ? "Jal-Xil" : "Javelin Colossus", 46, std::string("ranged"), std::string("ranged"),
                     std::nullopt, false},
                    {id + "-h2", id, id + "-death", 2, attempt.startedAt, wave, "Unknown", 9, std::nullopt,
                     std::nullopt, std::nullopt, std::nullopt}};
            }
        }
        details.push_back(std::move(detail));
    }
    return details;
}

void PreviewAttemptsToolModel::publish(const std::optional<std::string>& encounterSlug) {
    std::vector<CombatAttempt> attempts;
    std::vector<AttemptDetail> details;
    for (const auto& detail : details_) {
        if (encounterSlug && detail.attempt.encounterSlug != *encounterSlug) {
            continue;
        }
        attempts.push_back(detail.attempt);
        // Attempts are not limited but details are, and the first matches win, so `details_` has
        // to be newest first for the newest details to be kept.
        if (details.size() < AttemptTrendsModel::detailReadLimit) {
            details.push_back(detail);
        }
    }
    // The trends must be computed before the two lists are moved into their properties below.
    trends_.attemptTrendData.setIfChanged(
        AttemptAnalyzer::trends(attempts, details, trends_.encounterCatalog().sectionsBySlug()));
    trends_.attempts.setIfChanged(std::move(attempts));
    trends_.attemptDetails.setIfChanged(std::move(details));
    trends_.attemptsIssue.setIfChanged(std::nullopt);
}

Task<void> PreviewAttemptsToolModel::loadTrends(std::optional<std::string> encounterSlug) {
    publish(encounterSlug);
    changed_.emit();
    co_return;
}

Task<void> PreviewAttemptsToolModel::loadAttemptDetail(std::string id) {
    for (const auto& detail : details_) {
        // An unknown id leaves the selection as it was, and the change is announced all the same.
        if (detail.attempt.id == id) {
            trends_.selectedAttemptDetail.setIfChanged(detail);
            break;
        }
    }
    changed_.emit();
    co_return;
}

Task<std::optional<CombatAttempt>> PreviewAttemptsToolModel::acceptDeathAttemptSuggestion(DeathAttemptSuggestion,
                                                                                          std::optional<std::string>) {
    co_return std::nullopt;
}

Task<ManualAttemptSaveResult> PreviewAttemptsToolModel::saveManualAttempt(
    ManualAttemptEntry entry, std::optional<std::string> reloadEncounterSlug) {
    AttemptDetail detail;
    // Details are added but not removed, so the growing size gives a new id each time: with 12
    // details the id ends in 12, and the next save's in 13.
    detail.attempt.id = "preview-manual-" + std::to_string(details_.size());
    detail.attempt.profileID = "preview";
    detail.attempt.encounterSlug = entry.encounterSlug;
    detail.attempt.outcome = entry.outcome;
    detail.attempt.deepestWave = entry.deepestWave;
    detail.attempt.endedAt = now_;
    // A duration of 1500 seconds puts the start 25 minutes before `now_`; without one, start and
    // end coincide.
    detail.attempt.startedAt = now_ - std::chrono::seconds(entry.durationSeconds.value_or(0));
    detail.attempt.source = "manual";
    // Inserting at the front keeps the list newest first and puts the new attempt within the
    // detail limit. It must happen before `publish`, which reads `details_`.
    details_.insert(details_.begin(), detail);
    publish(reloadEncounterSlug);
    changed_.emit();
    co_return ManualAttemptSaveResult{detail.attempt, std::nullopt};
}

}  // namespace orvane
