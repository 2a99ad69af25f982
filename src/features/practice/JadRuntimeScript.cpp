/*
 * Moves the one-shot hooks from the defaults into a value, then renders that value as the script
 * assigning the page's configuration. consumeHooks() drops unusable entries, and
 * configurationScript() checks again because the fields are public and may be set without it.
 */
#include "features/practice/JadRuntimeScript.h"

#include "foundation/UserDefaults.h"

namespace orvane {

namespace {

// Takes `prefix` and then one or more ASCII digits off the front of `text`.
bool takeNumberedPart(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    // From here the text is shortened even if no digit follows, so a caller must not reuse it
    // after a false result.
    text.remove_prefix(prefix.size());
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    text.remove_prefix(digits);
    return digits > 0;
}

}  // namespace

bool JadRuntimeScript::isContextActorID(std::string_view text) {
    // A whole match, never a search: the id goes into the page's script unescaped.
    if (!takeNumberedPart(text, "jad-")) {
        return false;
    }
    // "jad-2-healer-1" leaves "-healer-1" after the first part and nothing after the second.
    // "jad-2x" leaves "x" and is refused.
    return text.empty() || (takeNumberedPart(text, "-healer-") && text.empty());
}

JadRuntimeScript JadRuntimeScript::consumeHooks(UserDefaults& defaults) {
    JadRuntimeScript script;
    script.autoStart = defaults.boolValue(autoStartKey).value_or(false);
    if (const auto pause = defaults.intValue(pauseAfterTickKey); pause && *pause >= 1) {
        script.pauseAfterTick = *pause;
    }
    if (auto actor = defaults.stringValue(contextActorIDKey); actor && isContextActorID(*actor)) {
        script.contextActorID = std::move(actor);
    }
    // Removed only after all three are read, and also when a value was rejected, so a bad hook
    // does not linger.
    defaults.remove(autoStartKey);
    defaults.remove(pauseAfterTickKey);
    defaults.remove(contextActorIDKey);
    return script;
}

std::string JadRuntimeScript::configurationScript(std::uint64_t seed) const {
    const bool pauses = pauseAfterTick && *pauseAfterTick >= 1;
    const bool names = contextActorID && isContextActorID(*contextActorID);
    return "window.__ORVANE_JAD_CONFIG__ = {\n  seed: " + std::to_string(seed) +
           ",\n  autoStart: " + (autoStart ? "true" : "false") +
           ",\n  pauseAfterTick: " + (pauses ? std::to_string(*pauseAfterTick) : "null") +
           ",\n  contextActorID: " + (names ? "\"" + *contextActorID + "\"" : std::string("null")) + "\n};";
}

}  // namespace orvane
