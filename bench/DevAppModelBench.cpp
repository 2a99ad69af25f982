#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "BenchFolder.h"
#include "BenchModelCollaborators.h"
#include "foundation/ManualExecutor.h"
#include "foundation/ThreadPoolExecutor.h"

namespace {

using namespace orvane;
using bench::modelCollaborators;

// The longest the main thread is kept busy by one job of bootstrap alone
// (construction excluded); the aim is one frame, 16 ms.
void BM_DevAppModelBootstrapMainStall(benchmark::State& state) {
    double longest = 0;
    for (auto _ : state) {
        const auto folder = bench::benchFolder("model-stall");
        ManualExecutor main;
        ThreadPoolExecutor worker(4);
        {
            DevAppModel model(DevAppModelMode::normal, modelCollaborators(main, worker, folder));
            bool finished = false;
            startDetached([](DevAppModel& m, bool& done) -> Task<void> {
                co_await m.bootstrap();
                done = true;
            }(model, finished));
            while (!finished) {
                const auto start = std::chrono::steady_clock::now();
                if (main.runOne()) {
                    longest = std::max(
                        longest,
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                } else {
                    std::this_thread::yield();
                }
            }
        }
        std::filesystem::remove_all(folder);
    }
    state.counters["longest_main_stall_ms"] = longest;
}
BENCHMARK(BM_DevAppModelBootstrapMainStall)->Unit(benchmark::kMillisecond)->Iterations(5);

void runOnMain(ManualExecutor& main, Task<void> task) {
    bool finished = false;
    startDetached([](Task<void> inner, bool& done) -> Task<void> {
        co_await std::move(inner);
        done = true;
    }(std::move(task), finished));
    while (!finished) {
        if (!main.runOne()) {
            std::this_thread::yield();
        }
    }
}

// A bootstrapped model whose profile holds `goalCount` custom goals, each
// with ten open milestones taken from goal templates they do not yet meet:
// the steady state the template-milestone step judges after every write.
struct PlannerFixture {
    explicit PlannerFixture(int goalCount)
        : folder(bench::benchFolder("planner-reload")),
          model(DevAppModelMode::normal, modelCollaborators(main, worker, folder)) {
        runOnMain(main, model.bootstrap());
        runOnMain(main, model.createProfile("Bench", std::string("Bench"), AccountType::main));
        profileID = model.activeProfileID().value_or("");
        std::vector<GameGoalTemplate> templates;
        for (int g = 0; g < goalCount; ++g) {
            GameGoalTemplate goalTemplate;
            goalTemplate.slug = "bench-" + std::to_string(g);
            goalTemplate.name = goalTemplate.slug;
            PlayerGoal goal;
            goal.id = "goal-" + std::to_string(g);
            goal.profileID = profileID;
            goal.title = goalTemplate.name;
            goal.sort = g;
            goal.createdAt = std::chrono::system_clock::now();
            for (int m = 0; m < 10; ++m) {
                GameGoalTemplateMilestone milestone;
                milestone.id = goalTemplate.slug + "-" + std::to_string(m + 1);
                milestone.templateSlug = goalTemplate.slug;
                milestone.sort = m + 1;
                milestone.title = milestone.id;
                milestone.requirements.skills["Attack"] = 99;
                milestone.requirements.quests = {"dragon-slayer-ii"};
                goal.milestones.push_back({milestone.id, milestone.title, false, milestone.sort});
                goalTemplate.milestones.push_back(std::move(milestone));
            }
            templates.push_back(std::move(goalTemplate));
            model.playerDatabase()->createGoal(goal);
        }
        model.goalTemplates.set(std::move(templates));
        runOnMain(main, model.reloadCompanionData(profileID));
    }
    ~PlannerFixture() { std::filesystem::remove_all(folder); }

    ManualExecutor main;
    ThreadPoolExecutor worker{4};
    std::filesystem::path folder;
    DevAppModel model;
    std::string profileID;
};

// The whole reload after a write, without goals and with 50 goals of ten
// template milestones each.
void BM_CompanionDataFullReload(benchmark::State& state) {
    PlannerFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        runOnMain(fixture.main, fixture.model.reloadCompanionData(fixture.profileID));
    }
}
BENCHMARK(BM_CompanionDataFullReload)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// The reached-goal and template-milestone steps alone over the 50 goals; the
// aim is under 2 ms, since the reload runs after every store write.
void BM_PlannerGoalReloadSteps(benchmark::State& state) {
    PlannerFixture fixture(50);
    for (auto _ : state) {
        runOnMain(fixture.main, fixture.model.completeReachedGoalsIfNeeded(fixture.profileID));
        runOnMain(fixture.main, fixture.model.syncTemplateGoalMilestones(fixture.profileID));
    }
}
BENCHMARK(BM_PlannerGoalReloadSteps)->Unit(benchmark::kMillisecond);

}  // namespace
