#pragma once

#include <optional>
#include <string>

namespace orvane {

// The values of the drain panel, each line present only when it shows.
struct PrayerDrainPanelText {
    static constexpr const char* noDrainText = "Select at least one prayer to see drain.";
    static constexpr const char* doseNote = " (floor(Prayer*0.25)+7 each)";

    std::string totalDrainEffect;
    std::string resistance;
    // Both or neither; neither shows noDrainText in their place.
    std::optional<std::string> secondsPerPoint;
    std::optional<std::string> drainPerSecond;
    std::optional<std::string> timeToEmpty;
    std::optional<std::string> doses;

    friend bool operator==(const PrayerDrainPanelText&, const PrayerDrainPanelText&) = default;
};

}  // namespace orvane
