/*
 * Runs a prayer-switching drill and turns its state into the text, tiles and buttons a screen
 * shows. The clock's callback runs advance(), which steps the session, folds its cues and impacts
 * into activeCues_ and resultText_, and emits changed_. Display text and tiles are computed from
 * session_, mode_, activeCues_ and defaults_ on request, so a listener only has to ask again after
 * a change. A restart or a new mode goes through resetSession(), which keeps the session, mode,
 * cues and played time in step.
 */
#include "features/practice/JadTrainerModel.h"

#include <chrono>
#include <utility>

#include "features/practice/TrainerAccuracy.h"
#include "features/practice/TrainerMetricsText.h"
#include "features/practice/TrainerResultSaving.h"
#include "foundation/EnumText.h"
#include "foundation/UserDefaults.h"
#include "sim/TrainerParameterCatalog.h"

namespace orvane {
// session_ is built by calling rules_, so rules_ has to stay declared ahead of it in the class:
// members initialize in declaration order. The clock callback captures this, which is one reason
// the model can't be copied.
JadTrainerModel::JadTrainerModel(TrainerResultStore& store, UserDefaults& defaults, const MonotonicClock& clock,
                                 DrillTickTimer& timer, CueAudioSink& audio, RulesSource rules)
    : store_(store),
      defaults_(defaults),
      monotonic_(clock),
      audio_(audio),
      rules_(std::move(rules)),
      session_(firstSeed, JadDrillMode::single, rules_()),
      clock_(clock, timer, [this] { advance(); }) {
    // The bindings and the cue switch are shared with the drill screen.
    defaultsConnection_ = defaults_.changed().connect([this](const std::string& key) {
        // Other keys are ignored, so unrelated settings cause no redraw. No value is cached here;
        // listeners read it again through keyBindings() or audioCues().
        if (key == JadTrainerKeyBindings::magicDefaultsKey || key == JadTrainerKeyBindings::rangedDefaultsKey ||
            key == JadTrainerKeyBindings::offDefaultsKey || key == audioCuesDefaultsKey) {
            announce();
        }
    });
}

std::vector<JadDrillMode> JadTrainerModel::modes() {
    return {JadDrillMode::single, JadDrillMode::healers, JadDrillMode::double_, JadDrillMode::triple,
            JadDrillMode::six};
}

JadTrainerRules JadTrainerModel::bundledRules() { return TrainerParameterCatalog::loadBundled().jadRules(); }

JadTrainerKeyBindings JadTrainerModel::keyBindings() const {
    // The fresh object supplies a fallback for each key separately, so a user who rebound one key
    // keeps the defaults of the other two.
    JadTrainerKeyBindings bindings;
    bindings.magic = defaults_.stringValue(JadTrainerKeyBindings::magicDefaultsKey).value_or(bindings.magic);
    bindings.ranged = defaults_.stringValue(JadTrainerKeyBindings::rangedDefaultsKey).value_or(bindings.ranged);
    bindings.off = defaults_.stringValue(JadTrainerKeyBindings::offDefaultsKey).value_or(bindings.off);
    return bindings;
}

// Cues count as on until a choice has been stored.
bool JadTrainerModel::audioCues() const { return defaults_.boolValue(audioCuesDefaultsKey).value_or(true); }

std::string JadTrainerModel::caption() const {
    return "Simplified trainer · timings approximate · " + session_.rules().verification;
}

std::vector<JadCueTile> JadTrainerModel::tiles() const {
    std::vector<JadCueTile> tiles;
    // Each attacker gets a tile in index order. One without an active cue passes an empty
    // optional, so the grid keeps its size between cues.
    for (std::int64_t index = 0; index < attackerCount(mode_); ++index) {
        const auto cue = activeCues_.find(index);
        tiles.push_back(
            JadCueTile::make(cue != activeCues_.end() ? std::optional(cue->second) : std::nullopt, index, mode_));
    }
    return tiles;
}

// Six mode wraps at three columns; the others use one column per attacker and so stay in a single
// row.
int JadTrainerModel::columns() const { return mode_ == JadDrillMode::six ? 3 : static_cast<int>(attackerCount(mode_)); }

std::vector<JadTrainerModel::PrayerButton> JadTrainerModel::prayerButtons() const {
    const JadTrainerKeyBindings keys = keyBindings();
    const JadPrayer held = session_.prayer();
    return {
        {keys.magic + " · Protect Magic", "sparkles", JadPrayer::magic, held == JadPrayer::magic},
        {keys.ranged + " · Protect Ranged", "arrow.up.right", JadPrayer::ranged, held == JadPrayer::ranged},
        {keys.off + " · Off", "circle.slash", JadPrayer::none, held == JadPrayer::none},
    };
}

std::string JadTrainerModel::healerText() const {
    return "Healers tagged " + std::to_string(session_.taggedHealers()) + " / " + std::to_string(healerCount(mode_));
}

std::string JadTrainerModel::tickText() const { return "Tick " + std::to_string(session_.engine().currentTick()); }

std::int64_t JadTrainerModel::accuracyPercent() const {
    return TrainerAccuracy::percent(session_.correctImpacts(), session_.totalImpacts());
}

std::string JadTrainerModel::accuracyText() const { return "Accuracy " + std::to_string(accuracyPercent()) + "%"; }

bool JadTrainerModel::canSave() const { return session_.totalImpacts() > 0 && store_.activeProfileID().has_value(); }

std::string JadTrainerModel::metricsText() const {
    return TrainerMetricsText::jad(session_.correctImpacts(), session_.totalImpacts(), session_.taggedHealers());
}

void JadTrainerModel::setMode(JadDrillMode mode) {
    if (mode == mode_) {
        return;
    }
    // Has to be set before the reset, which builds the new session from mode_.
    mode_ = mode;
    resetSession();
}

// Makes no announcement itself: this key is one the constructor's subscription listens for.
void JadTrainerModel::setAudioCues(bool on) { defaults_.setValue(audioCuesDefaultsKey, on); }

void JadTrainerModel::setPrayer(JadPrayer prayer) {
    session_.setPrayer(prayer);
    announce();
}

void JadTrainerModel::tagHealer() {
    session_.tagNextHealer();
    resultText_ = healerStatus;
    announce();
}

void JadTrainerModel::togglePlaying() {
    clock_.setRunning(!clock_.isRunning());
    announce();
}

void JadTrainerModel::advance() {
    const JadDrillStep step = session_.step();
    // The setting is read once per tick, and only when there are cues, so all cues of a tick agree
    // on whether they sound.
    const bool sounds = !step.cues.empty() && audioCues();
    for (const auto& [jad, style] : step.cues) {
        activeCues_[jad] = style;
        // Indexes start at 0 but the names at 1, so attacker 0 reads "Jad 1". With several cues in
        // one tick the last one's text remains, and an impact in the same tick replaces it below.
        resultText_ =
            "Jad " + std::to_string(jad + 1) +
            (style == JadAttackStyle::magic ? ": switch to Protect from Magic." : ": switch to Protect from Missiles.");
        if (sounds) {
            audio_.playAlertSound(style == JadAttackStyle::magic ? "Glass" : "Pop");
        }
    }
    // Only the last impact of a tick speaks and clears its tile.
    if (!step.impacts.empty()) {
        const JadDrillImpact& last = step.impacts.back();
        resultText_ = last.correct ? "Correct at impact. Keep reading the next Jad."
                                   : "Wrong prayer at impact — reset your eyes and take the next cue.";
        activeCues_.erase(last.attacker);
    }
    announce();
}

void JadTrainerModel::resetSession() {
    const auto sinceEpoch = store_.now().time_since_epoch();
    // A store time 1.5 seconds past the epoch gives seed 1500. The session carries the seed, and
    // saveResult() files it with the result.
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
    session_ = JadDrillSession(seed, mode_, rules_());
    activeCues_.clear();
    resultText_ = firstStatus;
    // A reset leaves the drill paused at zero played time until togglePlaying() starts it.
    clock_.setRunning(false);
    clock_.restartPlayed();
    announce();
}

void JadTrainerModel::saveResult() {
    if (!canSave()) {
        return;
    }
    // Press and fields are built up front and moved into the save, so playing on or resetting
    // meanwhile doesn't change what is recorded.
    TrainerResultPress press{CombatTrainerKind::jad,
                             clock_.playedMilliseconds(), metricsText()};
    // The task starts here, so what it reads first is the state at the press.
    TrainerResultFields fields{std::string(toString(mode_)),
                               TrainerAccuracy::fraction(session_.correctImpacts(), session_.totalImpacts()),
                               session_.seed()};
    // Set before start(), so an outcome delivered at once would not be overwritten by this text.
    resultText_ = TrainerResultSaving::savingText;
    announce();
    TrainerResultSaving::start(store_, std::move(press), std::move(fields), alive_, [this](TrainerSaveOutcome outcome) {
        resultText_ = outcome.stored() ? std::string(savedStatus) : TrainerResultSaving::notSavedText(*outcome.failure);
        announce();
    });
}

bool JadTrainerModel::handleKey(std::string_view keyText) {
    // Bindings are read at each press, so a rebind applies from the next key on. An unbound key
    // leaves the drill untouched.
    const auto prayer = JadTrainerKeyRule::prayerFor(keyText, keyBindings());
    if (!prayer) {
        return false;
    }
    setPrayer(*prayer);
    return true;
}

}  // namespace orvane
