#include "features/dps/DpsModifierSupport.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane::DpsModifierSupport {

std::set<std::string> parseJSONStringArray(const std::optional<std::string>& text) {
    if (!text) {
        return {};
    }
    // The parser rejects text that is not valid UTF-8.
    const std::optional<Json> parsed = json::tryParse(*text);
    if (!parsed || !parsed->is_array()) {
        return {};
    }
    std::set<std::string> values;
    for (const Json& element : *parsed) {
        if (!element.is_string()) {
            return {};
        }
        values.insert(lowercased(element.get<std::string>()));
    }
    return values;
}

bool slotHasFlag(const DpsWornItems& equipment, DpsEquipmentSlot slot, const std::string& flag) {
    const auto item = equipment.find(slot);
    return item != equipment.end() && parseJSONStringArray(item->second.flagsJSON).contains(flag);
}

std::set<std::string> equipmentFlags(const DpsWornItems& equipment) {
    std::set<std::string> flags;
    for (const auto& [slot, item] : equipment) {
        flags.merge(parseJSONStringArray(item.flagsJSON));
    }
    return flags;
}

std::string lowercased(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return result;
}

}  // namespace orvane::DpsModifierSupport
