/*
 * Answers whether worn items carry a flag, reading the flags from JSON text. Both slotHasFlag and
 * WornFlags::contains go through parsedJSONStringArray, which parses a text once per thread and
 * hands out a reference into that thread's cache. Texts are lower-cased when parsed but the flag
 * asked for is not, so callers must pass it in lower case.
 */
#include "features/dps/DpsModifierSupport.h"

#include <unordered_map>

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane::DpsModifierSupport {

namespace {

std::set<std::string> parseUncached(const std::string& text) {
    // The parser rejects text that is not valid UTF-8.
    const std::optional<Json> parsed = json::tryParse(text);
    if (!parsed || !parsed->is_array()) {
        return {};
    }
    std::set<std::string> values;
    for (const Json& element : *parsed) {
        // One element that is not a string voids the whole array: ["Undead", 3] gives an empty
        // set, not "undead" alone.
        if (!element.is_string()) {
            return {};
        }
        values.insert(lowercased(element.get<std::string>()));
    }
    return values;
}

// The planner asks the same few flag texts thousands of times per change; each
// thread keeps what it parsed, bounded so odd input cannot grow it for ever.
constexpr std::size_t kCachedTexts = 4096;

}  // namespace

const std::set<std::string>& parsedJSONStringArray(const std::optional<std::string>& text) {
    // Kept outside the cache, so this reference stays valid when the cache is cleared.
    static const std::set<std::string> empty;
    if (!text) {
        return empty;
    }
    // Being thread-local, it needs no lock. Adding entries leaves earlier references valid,
    // because the map's nodes do not move on a rehash.
    thread_local std::unordered_map<std::string, std::set<std::string>> cache;
    if (const auto found = cache.find(*text); found != cache.end()) {
        return found->second;
    }
    // With 4096 texts held, the next new one empties the whole cache, and references handed out
    // earlier on this thread dangle from then on.
    if (cache.size() >= kCachedTexts) {
        cache.clear();
    }
    // Unreadable text is cached too, as an empty set, so it is not parsed again.
    return cache.emplace(*text, parseUncached(*text)).first->second;
}

std::set<std::string> parseJSONStringArray(const std::optional<std::string>& text) {
    return parsedJSONStringArray(text);
}

bool slotHasFlag(const DpsWornItems& equipment, DpsEquipmentSlot slot, const std::string& flag) {
    const auto item = equipment.find(slot);
    return item != equipment.end() && parsedJSONStringArray(item->second.flagsJSON).contains(flag);
}

bool WornFlags::contains(const std::string& flag) const {
    for (const auto& [slot, item] : equipment_) {
        if (parsedJSONStringArray(item.flagsJSON).contains(flag)) {
            return true;
        }
    }
    return false;
}

std::string lowercased(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        // Only the bytes A to Z change, so the bytes of multi-byte UTF-8 characters pass through
        // intact.
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return result;
}

}  // namespace orvane::DpsModifierSupport
