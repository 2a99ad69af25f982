#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kit/ColorToken.h"

namespace orvane {

// The drill screen's fixed texts and the small rules behind its header,
// notes and status line.
class DrillScreenTexts {
public:
    // Played in the embedded client page rather than the arena.
    static constexpr std::string_view clientRuntimeSlug = "inferno-triple-jad";
    static constexpr const char* clientRuntimeStatus = "Client runtime · 600 ms game ticks";
    static constexpr const char* loadingArena = "Loading arena models…";
    static constexpr const char* backLabel = "Scenarios";
    static constexpr const char* saving = "Saving…";
    static constexpr const char* saved = "Session saved — see what it worked on below.";

    static bool isClientRuntime(std::string_view slug);
    // Moss when the lower-cased text says "verified" and not "pending", else amber.
    static ColorToken verificationTint(std::string_view verification);
    static std::string durationText(std::int64_t elapsedMilliseconds);
    // None when no other prayer is lit.
    static std::optional<std::string> drainNote(std::size_t otherPrayersLit);
    static std::string notSavedText(std::string_view reason);
    // The drill keeps run energy in hundredths of a per cent; the orb shows whole per cent, floored.
    static std::int64_t runEnergyPercent(std::int64_t runEnergy);
};

}  // namespace orvane
