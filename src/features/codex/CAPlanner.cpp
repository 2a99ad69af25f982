#include "features/codex/CAPlanner.h"

#include "events/EventSlug.h"

namespace orvane {

std::map<std::string, std::string> CAPlanner::nameMap(const std::vector<GameCombatAchievement>& tasks) {
    std::map<std::string, std::string> map;
    for (const auto& task : tasks) {
        auto slug = EventSlug::make(task.name);
        if (!slug.empty()) {
            map.emplace(std::move(slug), task.id);
        }
    }
    return map;
}

}  // namespace orvane
