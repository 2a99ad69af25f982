#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/hiscores/HiscoreSkillChange.h"
#include "features/today/TodayPanelEmptyText.h"
#include "features/today/TodayProgressPreview.h"
#include "foundation/Instant.h"
#include "kit/TodaySoftIconKind.h"
#include "records/content/GameBoss.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

class LocalizedFormatter;

// Recent public progress between the two newest hiscores snapshots: skill
// rows first, then boss, collection log and other activity rows.
class TodayAccountPresentation {
public:
    TodayAccountPresentation() = delete;

    // `snapshots` newest first; empty with fewer than two or a limit below 1.
    static std::vector<TodayProgressPreview> recentProgress(const std::vector<HiscoreSnapshot>& snapshots,
                                                            const std::vector<GameBoss>& bosses, Instant now,
                                                            std::int64_t limit, const LocalizedFormatter& formatter);
    // Every skill change but "Overall" as a row.
    static std::vector<TodayProgressPreview> skillProgress(const std::vector<HiscoreSkillChange>& changes,
                                                           const std::string& snapshotID, const std::string& age,
                                                           const LocalizedFormatter& formatter);
    static TodaySoftIconKind skillIcon(const std::string& name);
    // What the recent progress panel says when it has no rows.
    static TodayPanelEmptyText emptyProgressText(bool hasComparableSnapshots);
};

}  // namespace orvane
