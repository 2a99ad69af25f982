/*
 * Runs the application's start-up without a window and prints what was loaded. The calling thread
 * acts as the main thread: it starts bootstrap as a detached coroutine, then runs queued
 * main-thread work until that coroutine sets a flag. Only then is the report written, so its
 * counts describe a model that has finished loading.
 */
#include "model/startup/HeadlessBootstrap.h"

#include <thread>

#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"
#include "model/DevAppModel.h"
#include "model/startup/BundledResourceCheck.h"

namespace orvane {

void HeadlessBootstrap::printReport(const DevAppModel& model, std::ostream& out) {
    out << "launchIssue: " << model.launchIssue().value_or("none") << "\n";
    // An empty list still prints its line with 0, so a list that failed to load stays visible in
    // the output.
    const auto count = [&out](const char* name, std::size_t size) { out << name << ": " << size << "\n"; };
    count("items", model.items().size());
    count("bosses", model.bosses().size());
    count("quests", model.quests().size());
    count("diaries", model.diaries().size());
    count("diaryTasks", model.diaryTasks().size());
    count("combatAchievements", model.combatAchievements().size());
    count("caThresholds", model.caThresholds().size());
    count("caTaskNameMap", model.caTaskNameMap().size());
    count("unlockThresholds", model.unlockThresholds().size());
    count("farmingPatches", model.farmingPatches().size());
    count("skillOrder", model.skillOrder().size());
    count("growthTimes", model.growthTimes().size());
    count("routineTemplates", model.routineTemplates().size());
    count("moneyMethods", model.moneyMethods().size());
    count("trainingMethods", model.trainingMethods().size());
    count("xpTable", model.xpTable().size());
    count("drops", model.drops().size());
    count("goalTemplates", model.goalTemplates().size());
    count("ladderSteps", model.ladderSteps().size());
    count("bossReadinessFactors", model.bossReadinessFactors().size());
    // Read when a screen first asks for them, so not yet here.
    out << "itemStats: on demand\nmonsterStats: on demand\n";
    count("spells", model.spells().size());
    count("mistakeKinds", model.mistakeKinds().size());
    count("guides", model.guides().size());
    count("clueSteps", model.clueSteps().size());
    count("slayerMasters", model.slayerMasters().size());
    count("slayerTasks", model.slayerTasks().size());
    count("drillScenarios", model.drillScenarios().size());
    // Looks the resources up again at print time, independently of what the model managed to load
    // from them.
    for (const auto& resource : BundledResourceCheck::locate()) {
        out << "resource " << resource.name << ": "
            << (resource.location ? resource.location->string() : std::string("missing")) << "\n";
    }
    out << "needsProfileSetup: " << (model.needsProfileSetup() ? "true" : "false") << "\n";
}

int HeadlessBootstrap::run(const std::optional<std::filesystem::path>& dataDirectory, std::ostream& out) {
    // This thread is the main thread: it drains the main queue until start-up ends.
    ManualExecutor main;
    // Both executors are declared outside the block below, so the model is destroyed before the
    // executors it was given.
    ThreadPoolExecutor worker(4);
    {
        DevAppModel model(DevAppModel::processMode(false),
                          DevAppModelCollaborators::production(main, worker, dataDirectory));
        bool finished = false;
        // The model and the flag are parameters, not captures. Parameters are kept in the
        // coroutine frame, while the lambda object is a temporary that is gone after this
        // statement, and captures would go with it.
        startDetached([](DevAppModel& model, bool& finished) -> Task<void> {
            co_await model.bootstrap();
            finished = true;
        }(model, finished));
        // The references held by the coroutine point at locals of this block, so the block must
        // not be left before the flag is set.
        while (!finished) {
            if (!main.runOne()) {
                // An empty queue does not mean the end: a worker may still post work here. The
                // short sleep avoids spinning meanwhile.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        printReport(model, out);
    }
    return 0;
}

}  // namespace orvane
