#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/practice/JadCueTile.h"
#include "features/practice/JadTrainerKeyRule.h"
#include "features/practice/TrainerClock.h"
#include "features/practice/TrainerResultStore.h"
#include "foundation/Signal.h"
#include "sim/CueAudioSink.h"
#include "sim/JadDrillSession.h"

namespace orvane {

class UserDefaults;

// What the Jad prayer trainer shows and does, without widgets: the drill
// session on the trainer clock, the cue tiles, the bound keys, the healer
// counter and the saving of a result. A new trainer always starts from seed
// 42 in the single-Jad mode; a restart or a mode change reseeds it from the
// wall clock.
class JadTrainerModel {
public:
    static constexpr std::uint64_t firstSeed = 42;
    static constexpr std::string_view audioCuesDefaultsKey = "orvane.trainer.audioCues";
    static constexpr std::string_view firstStatus = "Watch for the first cue.";
    static constexpr std::string_view savedStatus = "Session saved to your training history.";
    static constexpr std::string_view healerStatus = "One action taken. Return your eyes to Jad.";

    struct PrayerButton {
        std::string label;
        std::string symbol;
        JadPrayer prayer = JadPrayer::none;
        bool selected = false;
    };

    // Read at the start and on every reset; the bundled catalogue's by default.
    using RulesSource = std::function<JadTrainerRules()>;

    // Everything passed in outlives the model.
    JadTrainerModel(TrainerResultStore& store, UserDefaults& defaults, const MonotonicClock& clock,
                    DrillTickTimer& timer, CueAudioSink& audio, RulesSource rules = bundledRules);

    static JadTrainerRules bundledRules();
    JadTrainerModel(const JadTrainerModel&) = delete;
    JadTrainerModel& operator=(const JadTrainerModel&) = delete;

    static std::vector<JadDrillMode> modes();

    JadDrillMode mode() const { return mode_; }
    const JadDrillSession& session() const { return session_; }
    bool isRunning() const { return clock_.isRunning(); }
    const std::map<std::int64_t, JadAttackStyle>& activeCues() const { return activeCues_; }
    const std::string& resultText() const { return resultText_; }
    JadTrainerKeyBindings keyBindings() const;
    bool audioCues() const;
    const TrainerClock& trainerClock() const { return clock_; }

    // What the screen shows.
    std::string caption() const;
    std::vector<JadCueTile> tiles() const;
    int columns() const;
    std::vector<PrayerButton> prayerButtons() const;
    bool showsHealers() const { return healerCount(mode_) > 0; }
    std::string healerText() const;
    std::string playLabel() const { return isRunning() ? "Pause" : "Play"; }
    std::string tickText() const;
    std::int64_t accuracyPercent() const;
    std::string accuracyText() const;
    bool canSave() const;
    std::string metricsText() const;

    // What the screen does. A change of mode resets; the same mode does not.
    void setMode(JadDrillMode mode);
    void setAudioCues(bool on);
    void setPrayer(JadPrayer prayer);
    void tagHealer();
    void togglePlaying();
    void advance();
    void resetSession();
    void saveResult();
    // Raises the prayer bound to the key's text; false when none is.
    bool handleKey(std::string_view keyText);

    Signal<>& changed() { return changed_; }

private:
    void announce() { changed_.emit(); }

    TrainerResultStore& store_;
    UserDefaults& defaults_;
    const MonotonicClock& monotonic_;
    CueAudioSink& audio_;
    RulesSource rules_;
    JadDrillMode mode_ = JadDrillMode::single;
    JadDrillSession session_;
    std::map<std::int64_t, JadAttackStyle> activeCues_;
    std::string resultText_{firstStatus};
    // Saves still under way hold it weakly and touch nothing once it is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    Signal<> changed_;
    SignalConnection defaultsConnection_;
    TrainerClock clock_;
};

}  // namespace orvane
