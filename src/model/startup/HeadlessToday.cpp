/*
 * Prints the Today read-outs as JSON without opening a window. Before the model is built, its
 * collaborators are adjusted: the main executor becomes the one drained here, the network is
 * replaced by a transport that refuses, and the listener by one that does nothing. Bootstrap then
 * runs to its end on the calling thread's queue, and the report is built from the finished model.
 * A caller may also fix the clock, so that time-dependent read-outs can be repeated for a chosen
 * moment.
 */
#include "model/startup/HeadlessToday.h"

#include <thread>

#include "features/today/TonightSessionInput.h"
#include "foundation/Clock.h"
#include "foundation/DatabaseDateCoding.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HTTPTransportError.h"
#include "foundation/Json.h"
#include "foundation/JsonInstant.h"
#include "foundation/ThreadPoolExecutor.h"
#include "ingest/IngestListener.h"
#include "model/DevAppModel.h"

namespace orvane {

namespace {

// Gives the same instant on each call. Time does not advance during the run, so durations and
// countdowns do not depend on how long start-up takes.
class HeadlessTodayClock final : public Clock {
public:
    explicit HeadlessTodayClock(Instant at) : at_(at) {}
    Instant now() const override { return at_; }

private:
    Instant at_;
};

// A print must not fetch hiscores: a snapshot stored at a moved clock would
// be dated wrong, and the read-outs would depend on the network.
class HeadlessTodayOfflineTransport final : public HTTPTransport {
public:
    HTTPTransportResponse send(const HTTPRequest&) override {
        // Throws the transport's own error type, so callers meet a failed load as they would with
        // a real connection problem.
        throw HTTPTransportError::loadingFailed("The Today print does not use the network.");
    }
};

// Nor take the plug-in port from a running window's neighbour.
class HeadlessTodayIdleListener final : public IngestListener {
public:
    // The handler is dropped and never called, so the model hears neither a ready state nor a
    // failure from this listener.
    void start(StateHandler) override {}
    void cancel() override {}
};

// Writes an absent value as null instead of leaving the key out, so a reader finds the same keys
// in each report. Needs a type that converts to Json.
template <typename T>
Json headlessOptional(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

Json headlessTimer(const GrowTimer& timer) {
    return {{"id", timer.id}, {"label", timer.label}, {"readyAt", json::instantValue(timer.readyAt)}};
}

// The cadence is written as its text form, so the output does not depend on the numeric values of
// the enum.
Json headlessRoutine(const PlayerRoutine& routine) {
    return {{"id", routine.id}, {"title", routine.title}, {"cadence", toString(routine.cadence)}};
}

Json headlessWeekInReview(const std::optional<WeekInReviewSummary>& summary) {
    // No summary becomes null, which a reader can tell from a week whose lists are empty and whose
    // totals are 0.
    if (!summary) {
        return nullptr;
    }
    Json skills = Json::array();
    for (const auto& change : summary->xpBySkill) {
        skills.push_back({{"name", change.name},
                          {"previousLevel", change.previousLevel},
                          {"currentLevel", change.currentLevel},
                          {"xpGained", change.xpGained}});
    }
    Json activities = Json::array();
    for (const auto& change : summary->kcChanges) {
        activities.push_back({{"name", change.name},
                              {"previousScore", headlessOptional(change.previousScore)},
                              {"currentScore", change.currentScore}});
    }
    Json bests = Json::array();
    for (const auto& best : summary->personalBests) {
        bests.push_back({{"bossSlug", best.bossSlug}, {"seconds", best.seconds}, {"at", json::instantValue(best.at)}});
    }
    return {{"weekStart", json::instantValue(summary->weekStart)},
            {"xpBySkill", std::move(skills)},
            {"kcChanges", std::move(activities)},
            {"personalBests", std::move(bests)},
            {"lootValueGP", summary->lootValueGP},
            {"deathCount", summary->deathCount},
            {"deathValueLostGP", summary->deathValueLostGP},
            {"activeGoalCount", summary->activeGoalCount}};
}

}  // namespace

// Leaves the parsing to `DatabaseDateCoding`, so a moment given as text is read by the same rules
// as that coder uses elsewhere.
std::optional<Instant> HeadlessToday::parseNow(std::string_view text) { return DatabaseDateCoding::date(text); }

// Only reads the model, which should have finished bootstrap; before that the read-outs would
// describe a partly loaded state. Read-outs without a value are written as null rather than
// omitted.
Json HeadlessToday::report(const DevAppModel& model) {
    // Read once, so the printed time, the session ticker and the countdown text refer to the same
    // instant even with a running clock.
    const auto now = model.now();
    Json out = Json::object();
    out["now"] = json::instantValue(now);
    out["activeProfileRSN"] = headlessOptional(model.activeProfileRSN());

    if (const auto suggestion = model.weaknessSuggestion()) {
        out["weaknessSuggestion"] = {{"kindID", suggestion->kindID},
                                     {"title", suggestion->title},
                                     {"because", suggestion->because},
                                     {"drillSlug", suggestion->drillSlug},
                                     {"evidenceDestination", suggestion->evidenceDestination}};
    } else {
        out["weaknessSuggestion"] = nullptr;
    }
    // Null and an empty list differ here: null means the model gave no list at all, while an empty
    // list is a list without items.
    if (const auto slugs = model.capturedOwnedItemSlugs()) {
        out["capturedOwnedItemSlugs"] = *slugs;
    } else {
        out["capturedOwnedItemSlugs"] = nullptr;
    }
    if (const auto ticker = model.currentSessionTicker(now)) {
        // Stays an array when there are no kills, so a ticker without tallies prints [] and not
        // null.
        Json kills = Json::array();
        for (const auto& tally : ticker->killTallies) {
            kills.push_back({{"boss", tally.boss}, {"count", tally.count}});
        }
        out["currentSessionTicker"] = {{"sessionID", ticker->sessionID},
                                       {"startedAt", json::instantValue(ticker->startedAt)},
                                       {"durationSeconds", ticker->durationSeconds},
                                       {"killTallies", std::move(kills)},
                                       {"lootValueGP", ticker->lootValueGP},
                                       {"deathCount", ticker->deathCount}};
    } else {
        out["currentSessionTicker"] = nullptr;
    }
    if (const auto death = model.graveAssistantDeath()) {
        out["graveAssistantDeath"] = {{"id", death->id},
                                      {"killer", headlessOptional(death->killer)},
                                      {"location", headlessOptional(death->location)},
                                      {"valueLostGP", headlessOptional(death->valueLostGP)},
                                      {"at", json::instantValue(death->at)}};
    } else {
        out["graveAssistantDeath"] = nullptr;
    }
    Json timers = Json::array();
    for (const auto& timer : model.activeGrowTimers()) {
        timers.push_back(headlessTimer(timer));
    }
    out["activeGrowTimers"] = std::move(timers);
    const auto soonest = model.soonestActiveGrowTimer();
    // The wrapping `Json(nullptr)` gives both branches of the conditional the same type.
    out["soonestActiveGrowTimer"] = soonest ? headlessTimer(*soonest) : Json(nullptr);
    Json routines = Json::array();
    for (const auto& routine : model.dueRoutines()) {
        routines.push_back(headlessRoutine(routine));
    }
    out["dueRoutines"] = std::move(routines);
    out["menuBarCountdownText"] = headlessOptional(model.menuBarCountdownText(now));

    if (const auto rule = model.todaySuggestion()) {
        // The rule is written whole through its own conversion to Json, so its field names are set
        // there and not in this method.
        out["todaySuggestion"] = *rule;
    } else {
        out["todaySuggestion"] = nullptr;
    }
    out["weekInReview"] = headlessWeekInReview(model.weekInReview());
    if (const auto brief = model.reentryBrief()) {
        out["reentryBrief"] = {{"awaySince", json::instantValue(brief->awaySince)},
                               {"lastSessionID", brief->lastSession ? Json(brief->lastSession->id) : Json(nullptr)},
                               {"activeTimerCount", brief->activeTimerCount},
                               {"readyTimerCount", brief->readyTimerCount},
                               {"activeGoalCount", brief->activeGoalCount},
                               {"suggestedFirstAction", brief->suggestedFirstAction}};
    } else {
        out["reentryBrief"] = nullptr;
    }
    Json tonight = Json::object();
    // One plan is printed for each offered duration, so a single report shows how the suggestions
    // change with the time available.
    for (const auto minutes : TonightSessionInput::durationOptions) {
        Json plan = Json::array();
        for (const auto& suggestion : model.tonightSuggestions(minutes)) {
            plan.push_back({{"id", suggestion.id},
                            {"kind", toString(suggestion.kind)},
                            {"title", suggestion.title},
                            {"because", suggestion.because},
                            {"estMinutes", suggestion.estMinutes}});
        }
        // Object keys in JSON are strings, so the minutes are converted: a plan for 30 minutes
        // would be stored under "30". A duration without suggestions keeps an empty array.
        tonight[std::to_string(minutes)] = std::move(plan);
    }
    out["tonightSuggestions"] = std::move(tonight);
    out["launchIssue"] = headlessOptional(model.launchIssue());
    return out;
}

// Replaces three collaborators whatever the caller passed, and leaves the others, such as the
// clock and the stores, as given. The executors must outlive this call, which builds and destroys
// the model inside it.
int HeadlessToday::run(ManualExecutor& main, DevAppModelCollaborators collaborators, std::ostream& out) {
    // Has to be the queue drained below. Main-thread work posted to another executor would not be
    // run by this loop, and bootstrap could wait for it without end.
    collaborators.mainExecutor = &main;
    collaborators.httpTransport = std::make_shared<HeadlessTodayOfflineTransport>();
    // Ignores the configuration it is handed and creates a new idle listener per call, owned by
    // whoever asked for it.
    collaborators.listenerFactory = [](DinkHTTPServer::Configuration) -> std::unique_ptr<IngestListener> {
        return std::make_unique<HeadlessTodayIdleListener>();
    };
    // The collaborators are moved in here, so the replacements above must come first.
    DevAppModel model(DevAppModelMode::normal, std::move(collaborators));
    bool finished = false;
    // Model and flag are passed as parameters because the lambda object is gone after this
    // statement, while the coroutine may still be suspended.
    startDetached([](DevAppModel& model, bool& finished) -> Task<void> {
        co_await model.bootstrap();
        finished = true;
    }(model, finished));
    while (!finished) {
        // When the queue is empty, a worker may still be busy and post more, so the loop pauses
        // for a millisecond and looks again.
        if (!main.runOne()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    out << report(model).dump(2) << "\n";
    return 0;
}

// Sets up production collaborators for the given folder and leaves the rest to the other overload.
int HeadlessToday::run(const std::optional<std::filesystem::path>& dataDirectory, std::optional<Instant> now,
                       std::ostream& out) {
    // Locals are destroyed in reverse order, so the worker pool goes before the main queue that
    // its tasks may post to.
    ManualExecutor main;
    ThreadPoolExecutor worker(4);
    auto collaborators = DevAppModelCollaborators::production(main, worker, dataDirectory);
    // Without a given moment the production clock stays in place. Network and listener are still
    // replaced by the other overload.
    if (now) {
        collaborators.clock = std::make_shared<HeadlessTodayClock>(*now);
    }
    return run(main, std::move(collaborators), out);
}

}  // namespace orvane
