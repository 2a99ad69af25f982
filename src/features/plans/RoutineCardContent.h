#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/ColorToken.h"
#include "kit/PanelSurfaceAppearance.h"
#include "platform/OrvaneNotificationPermission.h"
#include "records/content/GameGrowthTime.h"
#include "records/routines/GameRoutineTemplate.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// The texts and looks of one routine card of the Plans page.
class RoutineCardContent {
public:
    // The ballot box with check, shown where a routine or template has no icon.
    static constexpr const char* defaultIcon = "\u2611\uFE0F";
    // Linux has no per-application permission switch to ask for, so the note
    // about a first request never applies there.
    static constexpr bool platformRequestsPermission = false;

    std::string icon;
    std::string title;
    std::string cadenceTitle;
    std::string progressText;
    ColorToken progressColor = ColorToken::textSecondary;
    OrvaneSurfaceRole surfaceRole = OrvaneSurfaceRole::standard;
    // "Start Herb run timer"; none unless the run is complete and a timer can start.
    std::optional<std::string> timerButtonTitle;
    // "Notify at daily reset" / "Notify at weekly reset"; none for a manual routine.
    std::optional<std::string> resetToggleTitle;
    bool resetNotificationOn = false;
    std::optional<std::string> permissionNote;

    static RoutineCardContent make(const PlayerRoutine& routine, const std::vector<GameRoutineTemplate>& templates,
                                   const std::vector<GameGrowthTime>& growthTimes,
                                   const std::set<std::string>& resetNotificationRoutineIDs,
                                   OrvaneNotificationPermission permission,
                                   bool requestsPermission = platformRequestsPermission);

    // "Daily", "Weekly", "Manual".
    static std::string cadenceTitleOf(RoutineCadence cadence);
    static std::string iconOf(const std::optional<std::string>& emoji);
    static std::optional<std::string> permissionNoteFor(OrvaneNotificationPermission permission, bool resetOn,
                                                        bool requestsPermission = platformRequestsPermission);
};

}  // namespace orvane
