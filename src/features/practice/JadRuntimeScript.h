#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class UserDefaults;

// The start configuration the embedded Jad page finds on `window` before its
// own scripts run, and the one-shot test hooks that shape it.
struct JadRuntimeScript {
    bool autoStart = false;
    // Only 1 or more; anything else is passed as null.
    std::optional<std::int64_t> pauseAfterTick;
    // Only "jad-N" or "jad-N-healer-M" as a whole; anything else is null.
    std::optional<std::string> contextActorID;

    static constexpr std::string_view autoStartKey = "orvane.testing.backgroundJadAutoStart";
    static constexpr std::string_view pauseAfterTickKey = "orvane.testing.backgroundJadPauseAfterTick";
    static constexpr std::string_view contextActorIDKey = "orvane.testing.backgroundJadContextActorID";

    // Reads the three hooks and removes them, whatever they held, so each
    // works for one page only.
    static JadRuntimeScript consumeHooks(UserDefaults& defaults);
    static bool isContextActorID(std::string_view text);

    // "window.__ORVANE_JAD_CONFIG__ = {...};" with the seed and the hooks.
    std::string configurationScript(std::uint64_t seed) const;

    friend bool operator==(const JadRuntimeScript&, const JadRuntimeScript&) = default;
};

}  // namespace orvane
