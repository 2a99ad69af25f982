#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "features/dps/DpsWornItems.h"

namespace orvane {

// Reading of item flags and target attributes, which every rule tests lower-cased.
namespace DpsModifierSupport {

// The strings of a JSON array of strings, lower-cased; empty for absent or
// unreadable text or any other JSON shape.
std::set<std::string> parseJSONStringArray(const std::optional<std::string>& text);
// The same, without a copy: valid until this thread parses many other texts.
const std::set<std::string>& parsedJSONStringArray(const std::optional<std::string>& text);

// The union of the flags of every worn item, asked item by item without
// building it: the engine asks this for each rule of every calculation.
class WornFlags {
public:
    explicit WornFlags(const DpsWornItems& equipment) : equipment_(equipment) {}
    bool contains(const std::string& flag) const;

private:
    const DpsWornItems& equipment_;
};

inline WornFlags equipmentFlags(const DpsWornItems& equipment) { return WornFlags(equipment); }

// Whether the item worn in `slot` carries `flag` (lower-case).
bool slotHasFlag(const DpsWornItems& equipment, DpsEquipmentSlot slot, const std::string& flag);

// ASCII lower-casing, independent of the process locale.
std::string lowercased(std::string_view text);

}  // namespace DpsModifierSupport

}  // namespace orvane
