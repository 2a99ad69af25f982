// orvane-drill-sim --scenario SLUG --seed N --ticks N [--inputs FILE] [--pack FILE]
// Plays one drill without a screen and prints the final state and the
// practice result JSON. The scenario comes from --pack, else the bundled
// game.db, else the built-in legacy scenarios.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "common/ToolDrillScenario.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/Json.h"
#include "sim/DrillHeadlessRun.h"
#include "sim/DrillInputScript.h"
#include "sim/DrillStateDigest.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

constexpr const char* usageText =
    "Usage: orvane-drill-sim --scenario SLUG --seed N --ticks N [--inputs FILE] [--pack FILE]\n"
    "\n"
    "Plays one practice drill without a window and prints its result as JSON.\n"
    "  --scenario SLUG   the drill scenario\n"
    "  --seed N          the random seed (0 to 2^64-1)\n"
    "  --ticks N         how many game ticks to play\n"
    "  --inputs FILE     scripted inputs, one per line\n"
    "  --pack FILE       the content pack to read the scenario from (default: bundled)\n";

// The first three are required. Their defaults do not show whether they were given, so parse()
// tracks that separately; the two optional paths show it themselves.
struct Options {
    std::string scenario;
    std::uint64_t seed = 0;
    std::int64_t ticks = 0;
    std::optional<std::filesystem::path> inputs;
    std::optional<std::filesystem::path> pack;
};

// Accepts the text only if all of it is a number that fits T. std::from_chars stops at the first
// character it can't use, so "12x" is caught by the end check, and 18446744073709551616, one past
// the largest 64-bit seed, by the error code. Leading spaces and a plus sign are refused too, as
// is a minus sign for an unsigned T.
template <typename T>
std::optional<T> number(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads strict name and value pairs in any order. An unknown name, a repeated option or a bad
// value gives nullopt, without saying which, and main turns that into one general refusal.
std::optional<Options> parse(const std::vector<std::string>& args) {
    Options options;
    bool haveScenario = false;
    bool haveSeed = false;
    bool haveTicks = false;
    // An odd count means some name has no value. Past this check args[i + 1] is within bounds for
    // every pair.
    if (args.size() % 2 != 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        // A second --scenario, or an empty one, fails this condition and drops through to the
        // final else, which refuses it. The other options handle repeats the same way.
        if (name == "--scenario" && !haveScenario && !value.empty()) {
            options.scenario = value;
            haveScenario = true;
        } else if (name == "--seed" && !haveSeed) {
            const auto seed = number<std::uint64_t>(value);
            if (!seed) {
                return std::nullopt;
            }
            options.seed = *seed;
            haveSeed = true;
        } else if (name == "--ticks" && !haveTicks) {
            const auto ticks = number<std::int64_t>(value);
            // Keeps the run between one tick and the highest tick an input script may name.
            if (!ticks || *ticks < 1 || *ticks > orvane::DrillInputScript::maximumTick) {
                return std::nullopt;
            }
            options.ticks = *ticks;
            haveTicks = true;
        } else if (name == "--inputs" && !options.inputs) {
            options.inputs = value;
        } else if (name == "--pack" && !options.pack) {
            options.pack = value;
        } else {
            return std::nullopt;
        }
    }
    // Tests the flags and not the values, because 0 is a valid seed.
    if (!haveScenario || !haveSeed || !haveTicks) {
        return std::nullopt;
    }
    return options;
}

// Reads the script as raw bytes, so line endings reach the parser unchanged. The exception text
// leaves out the file name, which main puts in front of it.
std::string readInputs(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot be read");
    }
    std::string text;
    // One byte more than the limit is enough to tell a file that is too long from one exactly at
    // the limit, without loading the rest of it.
    text.resize(orvane::DrillInputScript::maximumBytes + 1);
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read early, and gcount() holds what really arrived: 40 bytes leave a
    // 40-byte text, and an empty file leaves an empty one.
    text.resize(static_cast<std::size_t>(stream.gcount()));
    return text;
}

std::optional<orvane::DrillScenarioDefinition> findScenario(const Options& options) {
    return orvane::findToolDrillScenario(options.scenario, options.pack);
}

// Prints the final state as labelled lines in a fixed order. The digest of that state comes last,
// so two runs can be compared by one line.
void printSummary(const orvane::DrillScenarioDefinition& scenario, const Options& options,
                  const orvane::DrillHeadlessRun& run) {
    const auto& state = run.finalState;
    const auto& player = state.player;
    const auto& review = state.review;
    fmt::print("scenario: {} ({})\n", scenario.slug, scenario.title);
    fmt::print("seed: {}\n", options.seed);
    fmt::print("ticks: {} of {}\n", run.ticksPlayed, options.ticks);
    fmt::print("player: hitpoints {}/{}, prayer {}/{}, overhead {}, tile ({}, {}), run energy {}%\n", player.hp,
               player.maxHP, player.prayerPoints, player.maxPrayerPoints, orvane::rawValue(player.activeOverhead),
               player.position.x, player.position.y, player.runEnergyPercent());
    // The separator depends on whether anything was added yet, so the first supply gets no comma
    // in front.
    std::string supplies;
    for (const auto& supply : player.inventory) {
        supplies +=
            fmt::format("{}{} {}", supplies.empty() ? "" : ", ", orvane::rawValue(supply.kind), supply.quantity);
    }
    fmt::print("supplies left: {}\n", supplies.empty() ? "none" : supplies);
    for (const auto& actor : state.actors) {
        fmt::print("actor {} ({}) at ({}, {})\n", actor.id, actor.kind, actor.origin.x, actor.origin.y);
    }
    // A state without boss hitpoints leaves this line out altogether.
    if (state.bossHP) {
        fmt::print("boss hitpoints: {}\n", *state.bossHP);
    }
    fmt::print("impacts: {} correct of {}, best streak {}, damage taken {}, supplies used {}\n", review.correctImpacts,
               review.totalImpacts, review.bestStreak, review.damageTaken, review.suppliesUsed);
    fmt::print("completed attack cycles: {}\n", state.completedAttackCycles);
    // An ended review without a death tick would print tick 0.
    fmt::print("outcome: {}\n", review.ended ? fmt::format("died on tick {}", review.deathTick.value_or(0)) : "alive");
    fmt::print("status: {}\n", run.statusMessage);
    fmt::print("digest: {}\n", orvane::DrillStateDigest::sha256(state));
}

}  // namespace

int main(int argc, char** argv) {
    const orvane::CommandLineUsage usage(usageText);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help must be looked for before parse(): a lone help flag is an odd number of arguments and
    // would be refused there.
    if (std::any_of(args.begin(), args.end(), orvane::CommandLineUsage::asksForHelp)) {
        return usage.showHelp();
    }
    const auto options = parse(args);
    if (!options) {
        return usage.refuse("Wrong or missing options");
    }
    // Without --inputs the drill is played with this default script.
    orvane::DrillInputScript script;
    if (options->inputs) {
        // Has its own try block so that the message can name the input file, for reading and
        // parsing errors alike.
        try {
            script = orvane::DrillInputScript::parse(readInputs(*options->inputs));
        } catch (const std::exception& error) {
            fmt::print(stderr, "orvane-drill-sim: {}: {}\n", options->inputs->string(), error.what());
            return 1;
        }
    }
    try {
        const auto scenario = findScenario(*options);
        if (!scenario) {
            fmt::print(stderr, "orvane-drill-sim: no drill scenario \"{}\"\n", options->scenario);
            return 1;
        }
        // The run finishes before anything is printed, so an exception while playing leaves no
        // partial summary on standard output.
        const auto run = orvane::DrillHeadlessRun::play(*scenario, options->seed, options->ticks, script);
        printSummary(*scenario, *options, run);
        // The JSON, indented by two spaces, follows the summary lines, so a caller that wants only
        // the JSON has to skip those first.
        fmt::print("{}\n", run.result.toJson().dump(2));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvane-drill-sim: {}\n", error.what());
        return 1;
    }
}
