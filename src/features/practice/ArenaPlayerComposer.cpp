/*
 * Turns the items of a loadout into the names of the models that draw them, and lists the worn
 * slots that stay undrawn. gearModelNames walks the slots, finds each worn item's name by its id
 * and passes it to wornModelName. That method normalises the name through modelName and keeps it
 * if it belongs to the default kit; otherwise it asks ArenaGearCatalog for a stock piece by shape
 * and material. undrawnSlots makes the same walk and the same lookup by id, so an item without a
 * name is skipped by one and reported by the other.
 */
#include "features/practice/ArenaPlayerComposer.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "features/practice/ArenaGearCatalog.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

namespace {

constexpr UChar32 composerApostrophe = 0x27;
constexpr UChar32 composerTypographicApostrophe = 0x2019;

// U8_NEXT yields a negative value for ill-formed UTF-8, so the sign is tested before the category
// lookup. Letters and numbers of every script pass; combining marks do not and so act as
// separators.
bool composerKeeps(UChar32 c) { return c >= 0 && (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0; }

}  // namespace

const std::set<DpsEquipmentSlot>& ArenaPlayerComposer::unmodelledSlots() {
    static const std::set<DpsEquipmentSlot> slots{DpsEquipmentSlot::ammo, DpsEquipmentSlot::ring};
    return slots;
}

// These names are already in the form modelName returns, which is what lets wornModelName compare
// them as plain strings. An entry in another form would never match.
const std::vector<std::string>& ArenaPlayerComposer::defaultKitModelNames() {
    static const std::vector<std::string> names{"masori-mask-f",       "masori-body-f",  "masori-chaps-f",
                                                "necklace-of-anguish", "avas-assembler", "zaryte-vambraces",
                                                "pegasian-boots",      "toxic-blowpipe"};
    return names;
}

std::optional<std::string> ArenaPlayerComposer::modelName(std::string_view itemName) {
    const std::string lowered = unicodeLowercased(itemName);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(lowered.data());
    const auto length = static_cast<std::int32_t>(lowered.size());
    std::string output;
    // A separator is only remembered here and written when the next kept character arrives. Runs
    // therefore shrink to one "-" and a trailing one is never written: "Masori mask (f)" gives
    // "masori-mask-f".
    bool pendingSeparator = false;
    std::int32_t offset = 0;
    while (offset < length) {
        // U8_NEXT moves offset past the whole sequence, so the start is saved to know which bytes
        // belong to this character.
        const std::int32_t start = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        // Skipping without setting pendingSeparator joins the letters on both sides: "Ava's
        // assembler" gives "avas-assembler", not "ava-s-assembler".
        if (c == composerApostrophe || c == composerTypographicApostrophe) {
            continue;
        }
        if (!composerKeeps(c)) {
            pendingSeparator = true;
            continue;
        }
        // While the output is empty the separator would stand at the front, so it is dropped.
        if (pendingSeparator && !output.empty()) {
            output += '-';
        }
        pendingSeparator = false;
        // Copies the character's own bytes, so letters of several bytes stay whole without being
        // encoded again.
        output.append(lowered, static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start));
    }
    if (output.empty()) {
        return std::nullopt;
    }
    return output;
}

std::vector<std::string> ArenaPlayerComposer::gearModelNames(const std::optional<DpsLoadoutPreset>& preset,
                                                             const std::map<std::int64_t, std::string>& itemNames) {
    if (!preset) {
        return defaultKitModelNames();
    }
    std::vector<std::string> names;
    // The enum's value table sets the order of the result, whatever order the loadout keeps its
    // slots in.
    for (const auto& [slot, text] : EnumText<DpsEquipmentSlot>::values) {
        if (unmodelledSlots().contains(slot)) {
            continue;
        }
        const auto worn = preset->loadout.find(slot);
        if (worn == preset->loadout.end()) {
            continue;
        }
        const auto item = itemNames.find(worn->second);
        if (item == itemNames.end()) {
            continue;
        }
        const std::optional<std::string> name = wornModelName(slot, item->second);
        // Keeps the first place of a repeated name; a linear search is enough, since the list is
        // never longer than the slot table.
        if (name && std::find(names.begin(), names.end(), *name) == names.end()) {
            names.push_back(*name);
        }
    }
    return names;
}

std::optional<std::string> ArenaPlayerComposer::wornModelName(DpsEquipmentSlot slot, std::string_view itemName) {
    if (unmodelledSlots().contains(slot)) {
        return std::nullopt;
    }
    const auto own = modelName(itemName);
    const auto& kit = defaultKitModelNames();
    // The whole kit is searched whatever the slot, so "Toxic blowpipe" becomes "toxic-blowpipe"
    // and keeps its own model instead of a stock weapon.
    if (own && std::find(kit.begin(), kit.end(), *own) != kit.end()) {
        return own;
    }
    std::string_view shape;
    switch (slot) {
        case DpsEquipmentSlot::head:
            shape = "helm";
            break;
        case DpsEquipmentSlot::cape:
            shape = "cape";
            break;
        case DpsEquipmentSlot::amulet:
            shape = "neck";
            break;
        case DpsEquipmentSlot::weapon:
            // Only the weapon's shape depends on the item's name; the other drawn slots have one
            // fixed shape each.
            shape = ArenaGearCatalog::weaponShapeOf(itemName);
            break;
        case DpsEquipmentSlot::body:
            shape = "body";
            break;
        case DpsEquipmentSlot::shield:
            shape = "shield";
            break;
        case DpsEquipmentSlot::legs:
            shape = "legs";
            break;
        case DpsEquipmentSlot::gloves:
            shape = "gloves";
            break;
        case DpsEquipmentSlot::boots:
            shape = "boots";
            break;
        // These slots have already returned at the top; listing them keeps the switch complete for
        // the enum.
        case DpsEquipmentSlot::ring:
        case DpsEquipmentSlot::ammo:
            return std::nullopt;
    }
    // The material is read from the item's name as given, not from the normalised form.
    return ArenaGearCatalog::modelName(shape, ArenaGearCatalog::materialOf(itemName));
}

std::vector<std::string> ArenaPlayerComposer::undrawnSlots(const std::optional<DpsLoadoutPreset>& preset,
                                                           const std::map<std::int64_t, std::string>& itemNames) {
    std::vector<std::string> slots;
    // Without a preset the avatar wears the default kit, so there is no worn slot to report.
    if (!preset) {
        return slots;
    }
    for (const auto& [slot, text] : EnumText<DpsEquipmentSlot>::values) {
        const auto worn = preset->loadout.find(slot);
        if (worn == preset->loadout.end()) {
            continue;
        }
        // Tests only the slot and whether the item has a name; wornModelName is not asked.
        if (unmodelledSlots().contains(slot) || !itemNames.contains(worn->second)) {
            slots.emplace_back(label(slot));
        }
    }
    return slots;
}

}  // namespace orvane
