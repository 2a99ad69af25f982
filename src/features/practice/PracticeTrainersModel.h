#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/mistakes/PostDrillReviewSummary.h"
#include "features/mistakes/WeaknessProfile.h"
#include "features/practice/PracticeDrillReviews.h"
#include "foundation/Clock.h"
#include "foundation/Executor.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "records/attempts/AttemptDetail.h"
#include "records/mistakes/MistakeEvent.h"
#include "sim/CueAudioSink.h"
#include "sim/DrillScenarioDefinition.h"
#include "sim/DrillSessionModel.h"
#include "sim/DrillTickTimer.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// The practice hub's state: the scenarios on offer, the one open drill, the
// weakness profile, the review of the drill just saved and the last failed
// load's text. One per process, owned by the application model; main thread
// only. Store reads run on the worker and are assigned back on the main
// thread; every field but `activeSession` stays quiet on an equal write.
//
// Weakness loads may overlap (the hub's page refresh and the reload after a
// save): each takes a generation and only the most recently started one
// writes, so a slow older load never replaces the profile a newer one built.
class PracticeTrainersModel final : public PracticeDrillReviews {
public:
    static constexpr std::size_t attemptDetailLimit = 100;

    // The two builders the loads use; tests pass their own.
    struct Builders {
        std::function<WeaknessProfile(const std::vector<MistakeEvent>&, const std::vector<AttemptDetail>&,
                                      const std::vector<SimResult>&, const std::vector<MistakeKindDef>&)>
            weakness;
        std::function<PostDrillReviewSummary(const SimResult&, const std::vector<MistakeEvent>&,
                                             const std::vector<MistakeKindDef>&, const WeaknessProfile&,
                                             const std::string&)>
            review;
        static Builders standard();
    };

    // What a drill runs on: the clock, a tick timer of its own and the cue
    // sounds. Without a timer maker a drill never ticks by itself (previews,
    // tests); the application hands in its Qt timer.
    struct SessionServices {
        std::shared_ptr<const MonotonicClock> clock;
        std::function<std::unique_ptr<DrillTickTimer>()> makeTimer;
        std::shared_ptr<CueAudioSink> audio;
    };

    PracticeTrainersModel(Executor& main, Executor& worker, std::vector<DrillScenarioDefinition> scenarios,
                          std::shared_ptr<Clock> wallClock, Builders builders = Builders::standard());
    PracticeTrainersModel(const PracticeTrainersModel&) = delete;
    PracticeTrainersModel& operator=(const PracticeTrainersModel&) = delete;

    Published<std::vector<DrillScenarioDefinition>> scenarios;
    // Why the catalogue read failed, when it did; the hub shows it.
    Published<std::optional<std::string>> scenariosIssue;
    // Always announced, also when written with the same session.
    Published<std::shared_ptr<DrillSessionModel>> activeSession;
    Published<WeaknessProfile> weaknessProfile{WeaknessProfile::empty()};
    Published<std::optional<PostDrillReviewSummary>> postDrillReview;
    Published<std::optional<std::string>> weaknessIssue;

    // Attempts (their newest 100 details), practice results and mistake
    // events into the profile. Without a store keeping mistake events, a
    // profile or kinds: the empty profile and no issue, nothing read. A
    // failed read: the empty profile and its text in `weaknessIssue`.
    Task<void> loadWeaknessProfile(std::shared_ptr<PlayerDatabase> database, std::optional<std::string> profileID,
                                   std::vector<MistakeKindDef> kinds) override;
    // The result's own mistake events against the current profile; titled by
    // its scenario, else its slug. A failed read clears the review and sets
    // the issue; the profile stays.
    Task<void> loadPostDrillReview(SimResult simResult, std::shared_ptr<PlayerDatabase> database,
                                   std::optional<std::string> profileID, std::vector<MistakeKindDef> kinds) override;
    void clearPostDrillReview() override { postDrillReview.setIfChanged(std::nullopt); }

    // Pauses the open drill, clears the review and opens a new session
    // seeded with the wall clock's milliseconds.
    void openScenario(const DrillScenarioDefinition& scenario, std::int64_t hitpointsLevel, std::int64_t prayerLevel,
                      std::int64_t prayerBonus, bool audioCuesEnabled);
    // The hub's close step: pause, no session, no review.
    void closeDrill();

    void setSessionServices(SessionServices services);

private:
    struct WeaknessRead;

    Executor& main_;
    Executor& worker_;
    std::shared_ptr<Clock> wallClock_;
    Builders builders_;
    SessionServices services_;
    std::uint64_t weaknessGeneration_ = 0;
};

}  // namespace orvane
