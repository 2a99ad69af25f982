/*
 * Runs a tell-and-response drill: the trainer clock calls advance, which steps the session and
 * turns the outcome into a cue and a message. The chosen response is written straight into the
 * session, and the score is read back from it whenever a text or a save needs it. Each change of
 * state ends in announce, so listeners read the new values after the signal.
 */
#include "features/practice/SolTrainerModel.h"

#include <utility>

#include "features/practice/TrainerAccuracy.h"
#include "features/practice/TrainerMetricsText.h"
#include "features/practice/TrainerResultSaving.h"
#include "foundation/EnumText.h"
#include "sim/TrainerParameterCatalog.h"

namespace orvane {

// clock_ is the last member, so it is built after everything advance touches and destroyed first,
// which cancels the timer before that state goes.
SolTrainerModel::SolTrainerModel(TrainerResultStore& store, const MonotonicClock& clock, DrillTickTimer& timer)
    : store_(store),
      monotonic_(clock),
      session_(seed, TrainerParameterCatalog::loadBundled().solRules()),
      clock_(clock, timer, [this] { advance(); }) {}

std::vector<SolResponse> SolTrainerModel::responses() {
    return {SolResponse::stepBack, SolResponse::diagonal, SolResponse::retreatTwo, SolResponse::parry};
}

std::string SolTrainerModel::tellText() const { return cue_ ? std::string(toString(*cue_)) : "Waiting"; }

std::int64_t SolTrainerModel::accuracyPercent() const {
    return TrainerAccuracy::percent(session_.correctResponses(), session_.totalResponses());
}

std::string SolTrainerModel::accuracyText() const { return std::to_string(accuracyPercent()) + "%"; }

// A result needs at least one judged response and an active profile to belong to.
bool SolTrainerModel::canSave() const { return session_.totalResponses() > 0 && store_.activeProfileID().has_value(); }

std::string SolTrainerModel::metricsText() const {
    return TrainerMetricsText::sol(session_.correctResponses(), session_.totalResponses());
}

void SolTrainerModel::setResponse(SolResponse response) {
    session_.response = response;
    announce();
}

void SolTrainerModel::togglePlaying() {
    clock_.setRunning(!clock_.isRunning());
    announce();
}

// Steps the session even while paused if called directly; the pause is kept by the clock, which
// then skips this handler.
void SolTrainerModel::advance() {
    const SolTrainerStep step = session_.step();
    if (step.cue) {
        cue_ = step.cue;
        message_ = "Choose: " + std::string(toString(SolTrainerSession::expectedResponse(*step.cue))) + ".";
    }
    // Handled after the cue, so a step carrying both ends with the verdict as the message and no
    // tell showing.
    if (step.correct) {
        message_ = *step.correct ? "Correct response inside the drill window."
                                 : "Missed response — classify the next tell first.";
        cue_.reset();
    }
    announce();
}

void SolTrainerModel::save() {
    if (!canSave()) {
        return;
    }
    // Played time, metrics and accuracy are all read here, before the save starts, so they
    // describe the same moment.
    TrainerResultPress press{CombatTrainerKind::sol,
                             clock_.playedMilliseconds(), metricsText()};
    TrainerResultFields fields{std::string(mode),
                               TrainerAccuracy::fraction(session_.correctResponses(), session_.totalResponses()),
                               session_.seed()};
    message_ = TrainerResultSaving::savingText;
    announce();
    // The callback uses this and must not run once the model is gone, which is why alive_ is
    // handed over with it.
    TrainerResultSaving::start(store_, std::move(press), std::move(fields), alive_, [this](TrainerSaveOutcome outcome) {
        // Relies on an outcome that was not stored carrying a failure, since it is dereferenced
        // without a check.
        message_ = outcome.stored() ? std::string(savedStatus) : TrainerResultSaving::notSavedText(*outcome.failure);
        announce();
    });
}

}  // namespace orvane
