/*
 * Turns the text typed into the prayer-drain tool into numbers, runs the calculation and formats
 * the outcome for the panel. The text fields are the only state: each call to result or panelText
 * parses them afresh, so no computed figure can go stale. prefillFromHiscores and applyPreset
 * write into those same text fields, so their values pass through the same parsing as typed input.
 * The static helpers at the end label the choices on screen.
 */
#include "features/hiscores/PrayerDrainForm.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "features/dps/DpsCalculator.h"
#include "features/hiscores/PrayerDrainCalculator.h"
#include "features/hiscores/ToolDurationText.h"
#include "features/hiscores/ToolNumberText.h"

namespace orvane {

namespace {

// Far above any real level; the dose table holds it to 99 anyway.
constexpr std::int64_t prayerFormMaxLevel = 1'000'000;
// Times 60 this equals the calculator's maxDurationSeconds, so a duration capped here passes the
// calculator's clamp unchanged.
constexpr double prayerFormMaxMinutes = 10'000'000.0;

}  // namespace

std::vector<PrayerDrainChoice> PrayerDrainForm::selectedPrayers() const {
    std::vector<PrayerDrainChoice> chosen;
    // Walking the catalogue rather than the set fixes the order and drops any selected id the
    // catalogue doesn't know.
    for (const auto& prayer : PrayerDrainChoice::catalog()) {
        if (selectedPrayerIDs.contains(prayer.id)) {
            chosen.push_back(prayer);
        }
    }
    return chosen;
}

std::int64_t PrayerDrainForm::prayerBonus() const {
    // A field without a usable number counts as 0 here and for points and minutes, but as 1 for
    // the level.
    return ToolNumberText::wholeNumber(prayerBonusText, 0, PrayerDrainCalculator::maxPrayerBonus);
}

std::int64_t PrayerDrainForm::prayerPoints() const {
    return ToolNumberText::wholeNumber(prayerPointsText, 0, PrayerDrainCalculator::maxPrayerPoints);
}

std::int64_t PrayerDrainForm::prayerLevel() const {
    return ToolNumberText::wholeNumber(prayerLevelText, 1, prayerFormMaxLevel);
}

double PrayerDrainForm::durationSeconds() const {
    return ToolNumberText::decimalNumber(durationMinutesText, 0, prayerFormMaxMinutes) * 60.0;
}

PrayerDrainResult PrayerDrainForm::result() const {
    return PrayerDrainCalculator::calculate(selectedPrayers(), prayerBonus(), prayerPoints(), prayerLevel(),
                                            durationSeconds());
}

PrayerDrainPanelText PrayerDrainForm::panelText() const {
    const PrayerDrainResult figures = result();
    PrayerDrainPanelText text;
    text.totalDrainEffect = std::to_string(figures.totalDrainEffect);
    text.resistance = std::to_string(figures.resistance);
    // Both lines depend on one test, so they appear or vanish together; an infinite
    // secondsPerPoint means nothing drains.
    if (figures.drainPerSecond > 0 && std::isfinite(figures.secondsPerPoint)) {
        text.secondsPerPoint = fmt::format("{:.2f}", figures.secondsPerPoint);
        text.drainPerSecond = fmt::format("{:.3f}", figures.drainPerSecond);
    }
    if (figures.timeToEmptySeconds) {
        text.timeToEmpty = ToolDurationText::format(*figures.timeToEmptySeconds);
    }
    // Without drain this still holds 0, so the panel shows a dose line even when no prayer is
    // selected.
    if (figures.dosesForDuration) {
        text.doses = std::to_string(*figures.dosesForDuration) + PrayerDrainPanelText::doseNote;
    }
    return text;
}

bool PrayerDrainForm::prefillFromHiscores(const std::optional<HiscoreSnapshot>& snapshot) {
    if (!snapshot) {
        return false;
    }
    // The skill name must match exactly, letter case included.
    const auto found = std::find_if(snapshot->skills.begin(), snapshot->skills.end(),
                                    [](const HiscoreSkill& skill) { return skill.name == "Prayer"; });
    if (found == snapshot->skills.end()) {
        return false;
    }
    prayerLevelText = std::to_string(found->level);
    // The points start out equal to the level, as if the prayer pool were full.
    prayerPointsText = prayerLevelText;
    return true;
}

bool PrayerDrainForm::applyPreset(const std::string& presetID, const std::vector<DpsLoadoutPreset>& presets,
                                  const std::vector<GameItemStats>& itemStats) {
    // The lookup comes before any assignment, so an unknown id leaves the fields as they were.
    // selectedPresetID isn't written on either path.
    const auto preset = std::find_if(presets.begin(), presets.end(),
                                     [&presetID](const DpsLoadoutPreset& each) { return each.id == presetID; });
    if (preset == presets.end()) {
        return false;
    }
    // The map points into itemStats instead of copying it, which holds because the map doesn't
    // outlive this call.
    std::map<std::int64_t, const GameItemStats*> statsByID;
    for (const auto& stats : itemStats) {
        statsByID.emplace(stats.itemID, &stats);  // the first of a repeated id wins
    }
    DpsWornItems worn;
    for (const auto& [slot, itemID] : preset->loadout) {
        // An item without stats is left out of the sum and so adds no bonus; the preset still
        // applies.
        if (const auto found = statsByID.find(itemID); found != statsByID.end()) {
            worn.emplace(slot, *found->second);
        }
    }
    // A negative sum shows as 0: the field drops signs, so "-5" would read as 5.
    prayerBonusText = std::to_string(std::max<std::int64_t>(0, DpsCalculator::aggregateBonuses(worn).bonuses.prayer));
    // A preset without a Prayer level keeps whatever level and points the fields already held.
    if (preset->levels.prayer) {
        prayerLevelText = std::to_string(*preset->levels.prayer);
        prayerPointsText = prayerLevelText;
    }
    return true;
}

std::string PrayerDrainForm::checkboxLabel(const PrayerDrainChoice& prayer) {
    return prayer.name + " (" + std::to_string(prayer.drainEffect) + ")";
}

std::vector<std::string> PrayerDrainForm::presetOptions(const std::vector<DpsLoadoutPreset>& presets) {
    // The empty string stands for the manual choice, matching the empty id that presetOptionLabel
    // tests for.
    std::vector<std::string> options{std::string()};
    for (const auto& preset : presets) {
        options.push_back(preset.id);
    }
    return options;
}

std::string PrayerDrainForm::presetOptionLabel(const std::string& id, const std::vector<DpsLoadoutPreset>& presets) {
    if (id.empty()) {
        return "Manual bonus";
    }
    const auto found =
        std::find_if(presets.begin(), presets.end(), [&id](const DpsLoadoutPreset& each) { return each.id == id; });
    return found == presets.end() ? id : found->name;
}

}  // namespace orvane
