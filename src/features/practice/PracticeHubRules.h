#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/ColorToken.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane {

class UserDefaults;

// The practice hub page's rules that need no widgets: the scenario cards'
// texts, the grid's columns, the levels and cue setting a drill opens with,
// and the one-shot test hook.
class PracticeHubRules {
public:
    static constexpr const char* audioCuesKey = "orvane.trainer.audioCues";
    static constexpr std::int64_t missingLevel = 99;
    static constexpr int cardMinimumWidth = 220;
    static constexpr int gridSpacing = 12;

    struct Levels {
        std::int64_t hitpoints = missingLevel;
        std::int64_t prayer = missingLevel;
        friend bool operator==(const Levels&, const Levels&) = default;
    };

    // The first skill named Hitpoints / Prayer (letter case ignored) of the
    // snapshot, 99 without one, raised to at least 1.
    static Levels skillLevels(const std::optional<HiscoreSnapshot>& snapshot);
    // Only a stored boolean counts; anything else means on.
    static bool audioCuesEnabled(const UserDefaults& defaults);
    // "Healers" with any healer, else the attacking actors' count and " foe".
    static std::string foeText(const DrillScenarioDefinition& scenario);
    // Moss when the text says verified and not pending (any letter case), else amber.
    static ColorToken verificationTint(const std::string& verification);
    // As many columns of at least 220 points with 12 between as fit; at least one.
    static int gridColumns(int width);
    // "Open <title> drill".
    static std::string cardAccessibleName(const DrillScenarioDefinition& scenario);
    // "tools.practice.scenario.<slug>".
    static std::string cardIdentifier(const DrillScenarioDefinition& scenario);
    // "Your attempt and drill history could not be read, …" and the issue.
    static std::string recommendationsWarning(const std::string& issue);
    // The empty scenario list's message: with the catalogue's failure when
    // a read failed, else the pack simply holds none.
    static std::string noScenariosMessage(const std::optional<std::string>& issue);

    // The test hook's scenario: the exact slug stored under the hook key,
    // when no drill is open and the slug is on offer.
    static std::optional<DrillScenarioDefinition> testHookScenario(
        const UserDefaults& defaults, const std::vector<DrillScenarioDefinition>& scenarios, bool drillOpen);
    // A used hook: the Tools tab shows the practice section, the key is gone.
    static void consumeTestHook(UserDefaults& defaults);
};

}  // namespace orvane
