/*
 * Turns an engine result into the label and value rows and the notes of the results panel. Without
 * a result only the prompt is set and rows and notes stay empty. Rows and notes appear in the
 * order they are pushed here.
 */
#include "features/dps/DpsResultsContent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "features/dps/DpsEngine.h"

namespace orvane {

std::string formatTTK(double seconds) {
    if (!std::isfinite(seconds)) {
        return "\u2014";
    }
    if (seconds < 60) {
        return fmt::format("{:.1f}s", seconds);
    }
    // Working in whole tenths keeps the carry right: 125.4 seconds gives 1254 tenths, 1254 / 600
    // is 2 minutes, and the remaining 54 tenths print as 5.4.
    const auto tenths = std::llround(seconds * 10);
    const auto minutes = tenths / 600;
    const double rest = static_cast<double>(tenths - minutes * 600) / 10.0;
    return fmt::format("{}m {:.1f}s", minutes, rest);
}

DpsResultsContent DpsResultsContent::build(const std::optional<DpsOutput>& output,
                                           const std::optional<GameMonsterStats>& target) {
    DpsResultsContent content;
    if (!output) {
        content.prompt = "Pick a target boss and weapon to see DPS.";
        return content;
    }
    content.rows.push_back({"Max hit", fmt::format("{}", output->displayMaxHit)});
    content.rows.push_back({"Hit chance", fmt::format("{:.1f}%", output->hitChance * 100)});
    content.rows.push_back({"DPS", fmt::format("{:.2f}", output->dps)});
    // An infinite time also passes this test, and formatTTK then shows it as a dash. A time of 0
    // leaves out both rows.
    if (output->ttkSeconds > 0) {
        // A missing target or one without known hitpoints counts as 0 hitpoints.
        const std::int64_t hitpoints = target && target->hitpoints ? *target->hitpoints : 0;
        // The count is worked out from maxHit, which is kept apart from the displayMaxHit shown in
        // the first row.
        const double hits = DpsEngine::expectedHitsToKill(hitpoints, output->hitChance, output->maxHit);
        content.rows.push_back({"Expected hits", fmt::format("{:.1f}", hits)});
        content.rows.push_back({"TTK", formatTTK(output->ttkSeconds)});
    }
    content.rows.push_back({"Attack roll", fmt::format("{}", output->attackRoll)});
    content.rows.push_back({"Defence roll", fmt::format("{}", output->defenceRoll)});
    content.rows.push_back({"Attack interval", fmt::format("{:.1f}s", output->attackIntervalSeconds)});
    // A result of 0 names the game's rule behind it before anything else.
    if (output->zeroDamageReason) {
        content.notes.push_back("No damage: " + *output->zeroDamageReason);
    }
    for (const auto& rule : output->uncertainRules) {
        content.notes.push_back("Uncertain: " + rule + ".");
    }
    const auto& applied = output->appliedModifiers;
    // The approximation is explained only when one of these two modifiers was applied.
    if (std::find(applied.begin(), applied.end(), "fang") != applied.end() ||
        std::find(applied.begin(), applied.end(), "scythe") != applied.end()) {
        content.notes.emplace_back(
            "TTK for Fang/Scythe uses a uniform-damage approximation of expected damage per hit; displayed max hit "
            "is the true per-hit ceiling.");
    }
    content.notes.emplace_back("Special-item effects are applied; specials listed under Not modeled are excluded.");
    return content;
}

}  // namespace orvane
