#include "features/practice/PracticeTrainersModel.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <utility>

#include "features/mistakes/PostDrillReviewBuilder.h"
#include "features/mistakes/WeaknessProfileBuilder.h"
#include "storage/player/MistakeEventStore.h"

namespace orvane {

namespace {

// Passed as the row limit so that the result and event reads are not cut short.
constexpr std::int64_t kHubEveryRow = std::numeric_limits<std::int64_t>::max();

// A drill without the application's timer stays where it is until stepped.
class HubInertTickTimer final : public DrillTickTimer {
public:
    // The callback is dropped, so a session on this timer gets no wake-up from it.
    void wakeAt(MonotonicInstant, std::function<void()>) override {}
    void cancel() override {}
};

class HubSilentCueSink final : public CueAudioSink {
public:
    void playAlertSound(std::string_view) override {}
};

// One session with what it ticks on. The session is declared last, so it is
// destroyed first and its last cancel reaches a live timer.
struct HubSessionBundle {
    std::shared_ptr<const MonotonicClock> clock;
    std::shared_ptr<CueAudioSink> audio;
    std::unique_ptr<DrillTickTimer> timer;
    std::optional<DrillSessionModel> session;
};

}  // namespace

// Carries a worker read back to the main thread. A finished read has either a profile or a
// failure: the profile is assigned last inside the try, so a builder that throws a standard
// exception leaves only the failure text.
struct PracticeTrainersModel::WeaknessRead {
    std::optional<WeaknessProfile> profile;
    std::optional<std::string> failure;
};

PracticeTrainersModel::Builders PracticeTrainersModel::Builders::standard() {
    Builders builders;
    builders.weakness = [](const std::vector<MistakeEvent>& events, const std::vector<AttemptDetail>& details,
                           const std::vector<SimResult>& results, const std::vector<MistakeKindDef>& kinds) {
        return WeaknessProfileBuilder::build(events, details, results, kinds, std::nullopt);
    };
    builders.review = [](const SimResult& result, const std::vector<MistakeEvent>& events,
                         const std::vector<MistakeKindDef>& kinds, const WeaknessProfile& profile,
                         const std::string& title) {
        return PostDrillReviewBuilder::build(result, events, kinds, profile, title);
    };
    return builders;
}

// Both executors are kept as references and must outlive the model.
PracticeTrainersModel::PracticeTrainersModel(Executor& main, Executor& worker,
                                             std::vector<DrillScenarioDefinition> initialScenarios,
                                             std::shared_ptr<Clock> wallClock, Builders builders)
    : scenarios(std::move(initialScenarios)),
      main_(main),
      worker_(worker),
      wallClock_(std::move(wallClock)),
      builders_(std::move(builders)) {}

// Takes effect at the next openScenario; a drill already open keeps the services in its own
// bundle.
void PracticeTrainersModel::setSessionServices(SessionServices services) { services_ = std::move(services); }

Task<void> PracticeTrainersModel::loadWeaknessProfile(std::shared_ptr<PlayerDatabase> database,
                                                      std::optional<std::string> profileID,
                                                      std::vector<MistakeKindDef> kinds) {
    // The number is taken before the early return, so a call with nothing to read also makes a
    // load still in flight outdated.
    const auto generation = ++weaknessGeneration_;
    if (!database || database->mistakeEventStore() == nullptr || !profileID || kinds.empty()) {
        weaknessProfile.setIfChanged(WeaknessProfile::empty());
        weaknessIssue.setIfChanged(std::nullopt);
        co_return;
    }
    // The work captures the database pointer, ID, kinds and a copy of the builder, so it reads no
    // model member from the worker, and the database stays alive until the read ends.
    auto read = runOn(
        worker_, main_, [database, id = std::move(*profileID), kinds = std::move(kinds), build = builders_.weakness] {
            WeaknessRead result;
            try {
                const auto attempts = database->fetchAttempts(id, std::optional<std::string>());
                std::vector<AttemptDetail> details;
                // With 250 attempts only the first 100 details are fetched, one lookup each; an
                // attempt without a detail is skipped and not replaced by a later one.
                const auto count = std::min(attempts.size(), attemptDetailLimit);
                for (std::size_t i = 0; i < count; ++i) {
                    if (auto detail = database->fetchAttemptDetail(attempts[i].id)) {
                        details.push_back(std::move(*detail));
                    }
                }
                const auto results = database->fetchSimResults(id, std::optional<std::string>(), kHubEveryRow);
                auto* store = database->mistakeEventStore();
                const auto events = store != nullptr ? store->fetchMistakeEvents(id, std::nullopt, kHubEveryRow)
                                                     : std::vector<MistakeEvent>{};
                result.profile = build(events, details, results, kinds);
            } catch (const std::exception& error) {
                result.failure = error.what();
            }
            return result;
        });
    auto result = co_await read;
    // If load 2 starts while load 1 is reading, load 1 resumes with 1 against a counter of 2 and
    // leaves without writing, so neither its profile nor its failure shows.
    if (generation != weaknessGeneration_) {
        co_return;
    }
    if (result.failure) {
        weaknessProfile.setIfChanged(WeaknessProfile::empty());
        weaknessIssue.setIfChanged(std::move(result.failure));
        co_return;
    }
    weaknessProfile.setIfChanged(std::move(*result.profile));
    weaknessIssue.setIfChanged(std::nullopt);
}

// The profile ID stays unnamed because the events are looked up by the result's own ID. Parameters
// are taken by value, so the result and kinds are still there after the await.
Task<void> PracticeTrainersModel::loadPostDrillReview(SimResult simResult, std::shared_ptr<PlayerDatabase> database,
                                                      std::optional<std::string>, std::vector<MistakeKindDef> kinds) {
    if (!database || database->mistakeEventStore() == nullptr) {
        postDrillReview.setIfChanged(std::nullopt);
        co_return;
    }
    struct EventsRead {
        std::vector<MistakeEvent> events;
        std::optional<std::string> failure;
    };
    auto read = runOn(worker_, main_, [database, id = simResult.id()] {
        EventsRead result;
        try {
            if (auto* store = database->mistakeEventStore()) {
                result.events = store->fetchMistakeEventsForSimResult(id);
            }
        } catch (const std::exception& error) {
            result.failure = error.what();
        }
        return result;
    });
    auto result = co_await read;
    if (result.failure) {
        postDrillReview.setIfChanged(std::nullopt);
        weaknessIssue.setIfChanged(std::move(result.failure));
        co_return;
    }
    // The slug stands in as the title when the scenario is no longer in the list.
    std::string title = simResult.scenarioSlug();
    const auto& list = scenarios();
    if (const auto found = std::find_if(
            list.begin(), list.end(),
            [&](const DrillScenarioDefinition& scenario) { return scenario.slug == simResult.scenarioSlug(); });
        found != list.end()) {
        title = found->title;
    }
    // The profile is read after the await, so a weakness load that finished in the meantime is
    // taken into account. To judge a drill against a refreshed profile, await that load first.
    postDrillReview.setIfChanged(builders_.review(simResult, result.events, kinds, weaknessProfile(), title));
}

void PracticeTrainersModel::openScenario(const DrillScenarioDefinition& scenario, std::int64_t hitpointsLevel,
                                         std::int64_t prayerLevel, std::int64_t prayerBonus, bool audioCuesEnabled) {
    // Pausing comes before the replacement because another holder of the shared pointer may keep
    // the old session alive after it leaves activeSession.
    if (const auto& open = activeSession()) {
        open->pause();
    }
    postDrillReview.setIfChanged(std::nullopt);
    const auto sinceEpoch = wallClock_->now().time_since_epoch();
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());

    // The bundle lives on the heap and is filled before the session is made, since the session is
    // handed references to the clock, timer and sounds inside it.
    auto bundle = std::make_shared<HubSessionBundle>();
    bundle->clock = services_.clock ? services_.clock : std::make_shared<AwakeMonotonicClock>();
    bundle->audio = services_.audio ? services_.audio : std::make_shared<HubSilentCueSink>();
    bundle->timer = services_.makeTimer ? services_.makeTimer() : nullptr;
    // Covers both a missing timer maker and one that returns null.
    if (!bundle->timer) {
        bundle->timer = std::make_unique<HubInertTickTimer>();
    }
    bundle->session.emplace(scenario, seed, hitpointsLevel, prayerLevel, prayerBonus, audioCuesEnabled, *bundle->clock,
                            *bundle->timer, *bundle->audio);
    // This shared pointer points at the session but owns the whole bundle, so whoever holds the
    // session also keeps its clock, timer and sounds alive.
    activeSession.set(std::shared_ptr<DrillSessionModel>(bundle, &*bundle->session));
}

void PracticeTrainersModel::closeDrill() {
    // The session is paused while still published, then released; with no drill open only the two
    // fields are cleared.
    if (const auto& open = activeSession()) {
        open->pause();
    }
    activeSession.set(nullptr);
    postDrillReview.setIfChanged(std::nullopt);
}

}  // namespace orvane
