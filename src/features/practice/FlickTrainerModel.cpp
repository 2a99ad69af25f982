/*
 * Times presses against a metronome. Each tick of the trainer clock calls beat(), which steps the
 * session, stamps beatAt_ and sounds the click; recordTap() measures a press from that stamp and
 * adds the offset to the session. Accuracy, bars and metrics are computed from the session's
 * samples on request, so nothing derived can go stale. Starting, pausing, beats and recorded
 * presses end in announce(), which tells listeners to read again.
 */
#include "features/practice/FlickTrainerModel.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "features/practice/FlickTapOffset.h"
#include "features/practice/TrainerAccuracy.h"
#include "features/practice/TrainerMetricsText.h"
#include "features/practice/TrainerResultSaving.h"

namespace orvane {

// clock_ is declared last, so the members beat() uses are built before the clock that calls it and
// destroyed after it.
FlickTrainerModel::FlickTrainerModel(TrainerResultStore& store, const MonotonicClock& clock, DrillTickTimer& timer,
                                     CueAudioSink& audio)
    : store_(store),
      monotonic_(clock),
      audio_(audio),
      beatAt_(clock.now()),
      clock_(clock, timer, [this] { beat(); }) {}

std::string FlickTrainerModel::latestText() const {
    return latestOffset_ ? std::to_string(*latestOffset_) + " ms" : "No sample";
}

std::int64_t FlickTrainerModel::accuracyPercent() const {
    const auto& samples = session_.samples();
    std::int64_t within = 0;
    for (const std::int64_t offset : samples) {
        // The sign is dropped and the limit itself counts, so early and late presses are judged
        // alike.
        within += std::llabs(offset) <= FlickTrainerSession::accurateWindowMs ? 1 : 0;
    }
    return TrainerAccuracy::percent(within, static_cast<std::int64_t>(samples.size()));
}

std::string FlickTrainerModel::accuracyText() const {
    return "Within ±100 ms: " + std::to_string(accuracyPercent()) + "%";
}

std::vector<FlickTrainerModel::Bar> FlickTrainerModel::bars() const {
    std::vector<Bar> bars;
    const auto& samples = session_.samples();
    bars.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The exact opposite of the test in accuracyPercent(), so the moss bars are the samples
        // counted there.
        const bool wide = std::llabs(samples[i]) > FlickTrainerSession::accurateWindowMs;
        bars.push_back(
            {static_cast<std::int64_t>(i) + 1, samples[i], wide ? ColorToken::accentClay : ColorToken::accentMoss});
    }
    return bars;
}

bool FlickTrainerModel::canSave() const { return !session_.samples().empty() && store_.activeProfileID().has_value(); }

std::string FlickTrainerModel::metricsText() const {
    return TrainerMetricsText::flick(TrainerMetricsText::offsetList(session_.samples()));
}

void FlickTrainerModel::togglePlaying() {
    clock_.setRunning(!clock_.isRunning());
    // Stamped again on every toggle; without it, a press soon after a restart would be measured
    // from a beat before the pause.
    beatAt_ = monotonic_.now();
    announce();
}

void FlickTrainerModel::beat() {
    (void)session_.step(std::nullopt);
    beatAt_ = monotonic_.now();
    // The click always sounds: the trainers' cue switch is not for the beat.
    audio_.playAlertSound(beatSound);
    announce();
}

void FlickTrainerModel::recordTap() {
    if (!isRunning()) {
        return;
    }
    const std::int64_t offset = FlickTapOffset::offsetMilliseconds(beatAt_, monotonic_.now());
    latestOffset_ = offset;
    session_.record(offset);
    announce();
}

void FlickTrainerModel::save() {
    if (!canSave()) {
        return;
    }
    // The played time and metrics text are taken at the moment of saving, so later presses do not
    // change this result.
    TrainerResultPress press{CombatTrainerKind::flick,
                             clock_.playedMilliseconds(), metricsText()};
    TrainerResultFields fields{std::string(mode), session_.accuracy(), 0};
    // No status line here: the outcome shows only through the model's issue.
    TrainerResultSaving::start(store_, std::move(press), std::move(fields), alive_, nullptr);
}

}  // namespace orvane
