// The command palette rebuilds, scores and sorts every row on each keystroke.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "features/palette/PaletteCandidates.h"
#include "support/RecordBuilders.h"

namespace orvane {
namespace {

using namespace orvane::testing;

const char* const words[] = {"dragon", "rune", "varrock", "falador", "abyssal", "whip",   "barrows",   "zulrah",
                             "slayer", "herb", "bird",    "house",   "clue",    "shovel", "lumbridge", "agility"};

// Picks words by arithmetic, so runs are repeatable: phrase(1, 2) takes indices 7 and 20 % 16 = 4,
// giving "zulrah abyssal". Seeds 16 apart give the same phrase, so there are only 16 phrases of a
// given length and many rows share a title.
std::string phrase(std::size_t seed, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += words[(seed * 7 + static_cast<std::size_t>(i) * 13) % std::size(words)];
    }
    return text;
}

// About 3,000 rows: every capped family full, and the uncapped content lists large.
struct State {
    std::vector<PlayerRoutine> routines;
    std::vector<GameGrowthTime> growthTimes;
    std::vector<GameQuest> quests;
    std::vector<PlayerGoal> goals;
    std::vector<PlayerNote> notes;
    std::vector<GameItem> items;
    std::vector<GameClueStep> clueSteps;
    std::vector<GameGuide> guides;
    std::vector<GameSlayerTask> slayerTasks;

    // Fills the lists with fixed counts, 3,225 top-level records in all, of which 2,400 are clue
    // steps. Ids carry the loop index because titles repeat every 16 rows.
    State() {
        for (std::size_t i = 0; i < 15; ++i) {
            PlayerRoutine routine;
            routine.id = "r" + std::to_string(i);
            routine.title = phrase(i, 2);
            for (std::size_t s = 0; s < 6; ++s) {
                routine.steps.push_back(makeStep(std::to_string(s), phrase(i + s, 3), false));
            }
            routines.push_back(routine);
        }
        for (std::size_t i = 0; i < 10; ++i) {
            growthTimes.push_back(makeGrowthTime("g" + std::to_string(i), phrase(i, 2), 80, true));
        }
        for (std::size_t i = 0; i < 100; ++i) {
            quests.push_back(makeQuest("q" + std::to_string(i), phrase(i, 3), 2));
            goals.push_back(makeGoal("goal" + std::to_string(i), phrase(i, 4)));
            // At 20 words the note body uses the whole vocabulary and repeats four words.
            notes.push_back(makeNote("n" + std::to_string(i), phrase(i, 2), phrase(i, 20)));
            items.push_back(makeItem("i" + std::to_string(i), phrase(i, 2)));
        }
        for (std::size_t i = 0; i < 2400; ++i) {
            clueSteps.push_back(
                makeClueStep("c" + std::to_string(i), ClueStepKind::emote, phrase(i, 8), phrase(i + 3, 2)));
        }
        for (std::size_t i = 0; i < 150; ++i) {
            guides.push_back(makeGuide("gd" + std::to_string(i), phrase(i, 2), phrase(i, 12)));
        }
        for (std::size_t i = 0; i < 250; ++i) {
            slayerTasks.push_back(makeSlayerTask("s" + std::to_string(i), phrase(i, 2), 50));
        }
    }

    PaletteSnapshot snapshot() const {
        // The lists are passed by position, so they must follow the order PaletteSnapshot expects;
        // the last one is left empty.
        return {routines, growthTimes, quests, goals, notes, items, clueSteps, guides, slayerTasks, {}};
    }
};

void BM_PaletteResultsPerKeystroke(benchmark::State& state, const char* query) {
    const State model;
    const auto snapshot = model.snapshot();
    // Counted once, outside the loop: the rows before any query is applied, as a scale for the
    // times.
    state.counters["candidates"] = static_cast<double>(PaletteCandidates::actionItems(snapshot).size() +
                                                       PaletteCandidates::entityItems(snapshot).size());
    for (auto _ : state) {
        // Only this call is timed; the snapshot is built once beforehand and reused.
        benchmark::DoNotOptimize(PaletteCandidates::results(snapshot, query));
    }
}

BENCHMARK_CAPTURE(BM_PaletteResultsPerKeystroke, empty, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaletteResultsPerKeystroke, oneLetter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaletteResultsPerKeystroke, word, "dragon")->Unit(benchmark::kMillisecond);
// No phrase contains this text as it stands; its letters appear in order in "zulrah" and "slayer",
// unlike the whole-word query above.
BENCHMARK_CAPTURE(BM_PaletteResultsPerKeystroke, scattered, "zlrh sly")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
