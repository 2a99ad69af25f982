/*
 * Adds percentage bonuses to the attack roll and max hit of demonbane weapons against targets with
 * the demon attribute. vulnerability reads how strongly the target responds, effectivePercent
 * scales a weapon's nominal figure by it, and boosted adds the result; both modifiers share these
 * helpers. For a target that is no demon the empty optional travels up and makes applies false.
 */
#include "features/dps/modifiers/DemonbaneModifier.h"

#include <string_view>

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

namespace {

constexpr std::int64_t kLightblades = 70;
constexpr std::int64_t kBurningClaws = 5;
constexpr std::int64_t kSilverlight = 60;
constexpr std::string_view kVulnerabilityPrefix = "demonbane_vulnerability:";

}  // namespace

std::optional<std::int64_t> DemonbaneModifier::vulnerability(const DpsInput& input) {
    const auto& attributes = DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON);
    if (!attributes.contains("demon")) {
        return std::nullopt;
    }
    for (const auto& attribute : attributes) {
        // A target can state its own figure in an attribute, so "demonbane_vulnerability:70" gives
        // 70 in place of the default 100.
        if (attribute.starts_with(kVulnerabilityPrefix)) {
            try {
                // stoll throws both for text without a number and for one too large, and both
                // exceptions end at the default below.
                return std::stoll(attribute.substr(kVulnerabilityPrefix.size()));
            } catch (const std::exception&) {
                break;  // an unreadable figure counts as an ordinary demon
            }
        }
    }
    return 100;
}

std::optional<std::int64_t> DemonbaneModifier::effectivePercent(const DpsInput& input, std::int64_t nominal) {
    const auto v = vulnerability(input);
    if (!v) {
        return std::nullopt;
    }
    // Rounding happens here, before the percentage meets the roll: a vulnerability of 70 turns a
    // nominal 5 into 3, not 3.5.
    return DpsFraction{*v, 100}.of(nominal);
}

std::int64_t DemonbaneModifier::boosted(std::int64_t value, std::int64_t percent) {
    return value + DpsFraction{percent, 100}.of(value);
}

std::optional<std::int64_t> DemonbaneModifier::weaponPercent(const DpsInput& input) {
    if (!isMelee(input.style)) {
        return std::nullopt;
    }
    const auto flags = DpsModifierSupport::equipmentFlags(input.equipment);
    // The first matching flag decides, so the percentages are not added together when several
    // flags are present.
    if (flags.contains("arclight") || flags.contains("emberlight")) {
        return effectivePercent(input, kLightblades);
    }
    if (flags.contains("burning_claws")) {
        return effectivePercent(input, kBurningClaws);
    }
    return std::nullopt;
}

bool DemonbaneModifier::applies(const DpsInput& input) const { return weaponPercent(input).has_value(); }

void DemonbaneModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (const auto percent = weaponPercent(input)) {
        state.attackRoll = boosted(state.attackRoll, *percent);
        // At vulnerability 100 arclight adds 70 %, so a max hit of 40 becomes 40 + 28 = 68.
        state.maxHit = boosted(state.maxHit, *percent);
    }
}

bool SilverlightModifier::applies(const DpsInput& input) const {
    return isMelee(input.style) &&
           DpsModifierSupport::slotHasFlag(input.equipment, DpsEquipmentSlot::weapon, "silverlight") &&
           DemonbaneModifier::vulnerability(input).has_value();
}

void SilverlightModifier::transform(ModifierState& state, const DpsInput& input) const {
    if (!applies(input)) {
        return;
    }
    // The optional holds a value here because applies has already found a vulnerability, the one
    // thing effectivePercent can lack. Dropping the check above would make this dereference
    // undefined for targets that are no demons.
    const std::int64_t percent = *DemonbaneModifier::effectivePercent(input, kSilverlight);
    state.attackRoll = DemonbaneModifier::boosted(state.attackRoll, percent);
    state.maxHit = DemonbaneModifier::boosted(state.maxHit, percent);
}

}  // namespace orvane
