/*
 * Sifts raw player events into level-ups and kill counts in a single pass of the constructor; each
 * list keeps the input order, and events of other types are dropped.
 */
#include "features/goals/ProgressConfidenceEvents.h"

#include "events/PlayerEventDerivation.h"
#include "foundation/UnicodeCase.h"

namespace orvane {

ProgressConfidenceEvents::ProgressConfidenceEvents(const std::vector<RawPlayerEvent>& events) {
    for (const auto& event : events) {
        if (event.hasParseError || !event.type) {
            continue;
        }
        const std::string type = unicodeUppercased(*event.type);
        if (type == "LEVEL") {
            // A level-up payload lists every skill under "allSkills"; only the
            // levelled ones were touched.
            LevelUp levelUp{event.receivedAt, {}};
            for (const auto& level : PlayerEventDerivation::derive(type, event.payloadJSON).levels) {
                levelUp.skills.push_back(unicodeLowercased(level.skill));
            }
            // A level-up from which no levelled skill could be derived names nothing that a goal
            // could be matched against, so it is not kept.
            if (!levelUp.skills.empty()) {
                levelUps_.push_back(std::move(levelUp));
            }
        } else if (type == "KILL_COUNT") {
            killCounts_.push_back({event.receivedAt, unicodeLowercased(event.payloadJSON)});
        }
    }
}

}  // namespace orvane
