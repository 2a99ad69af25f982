/*
 * Finds what a player gained between two snapshots. `compare` takes the dates from both and runs
 * the skill and activity comparisons, which share one pattern: index the older rows by normalised
 * name, walk the newer rows looking up each one, keep those that rose, then sort. The older
 * snapshot is only ever looked up, which is why a row that vanished leaves no trace in the result.
 */
#include "features/hiscores/HiscoresSnapshotDiffer.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/LocalizedNameOrder.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

// Both sides of a lookup must go through this: " Attack" and "attack" meet under the key "attack".
std::string matchingKey(std::string_view name) { return unicodeLowercased(whitespace::trim(name)); }

// The first row of each key; a later row with the same key is ignored.
template <typename Row>
std::unordered_map<std::string, const Row*> indexByKey(const std::vector<Row>& rows) {
    // Holds pointers into `rows`, so the index is valid only while that vector lives unchanged.
    std::unordered_map<std::string, const Row*> index;
    for (const Row& row : rows) {
        index.try_emplace(matchingKey(row.name), &row);
    }
    return index;
}

}  // namespace

std::vector<HiscoreSkillChange> HiscoresSnapshotDiffer::skillChanges(const HiscoreSnapshot& current,
                                                                     const HiscoreSnapshot& previous) {
    const auto previousByKey = indexByKey(previous.skills);
    std::vector<HiscoreSkillChange> changes;
    for (const HiscoreSkill& skill : current.skills) {
        const auto match = previousByKey.find(matchingKey(skill.name));
        // A skill without an older row has no starting point, so it's skipped; a new activity, by
        // contrast, is listed.
        if (match == previousByKey.end()) {
            continue;
        }
        const HiscoreSkill& before = *match->second;
        if (skill.xp < 0 || before.xp < 0) {
            continue;
        }
        const std::int64_t gain = skill.xp - before.xp;
        // Either rise is enough: 50 more experience at the same level counts, and so does a higher
        // level with equal or lower experience. In the latter case the clamp reports a gain of 0,
        // keeping `xpGained` from going negative.
        if (gain >= 1 || before.level < skill.level) {
            changes.push_back({skill.name, before.level, skill.level, std::max<std::int64_t>(gain, 0)});
        }
    }
    const LocalizedNameOrder order;
    // Stable, so rows that tie on levels, experience and name keep the order of the newer
    // snapshot.
    std::stable_sort(changes.begin(), changes.end(), [&](const HiscoreSkillChange& a, const HiscoreSkillChange& b) {
        if (a.levelGained() != b.levelGained()) {
            return a.levelGained() > b.levelGained();
        }
        if (a.xpGained != b.xpGained) {
            return a.xpGained > b.xpGained;
        }
        return order.less(a.name, b.name);
    });
    return changes;
}

std::vector<HiscoreActivityChange> HiscoresSnapshotDiffer::activityChanges(const HiscoreSnapshot& current,
                                                                           const HiscoreSnapshot& previous) {
    const auto previousByKey = indexByKey(previous.activities);
    std::vector<HiscoreActivityChange> changes;
    for (const HiscoreActivity& activity : current.activities) {
        if (!activity.score) {
            continue;
        }
        const auto match = previousByKey.find(matchingKey(activity.name));
        // Empty both when the older snapshot lacks the activity and when it lists it without a
        // score; the two count alike as newly visible.
        const std::optional<std::int64_t> before = match == previousByKey.end() ? std::nullopt : match->second->score;
        // An unchanged or lower score is dropped, so a listed row with an earlier score has gained
        // at least 1.
        if (!before || *before < *activity.score) {
            changes.push_back({activity.name, before, *activity.score});
        }
    }
    const LocalizedNameOrder order;
    std::stable_sort(changes.begin(), changes.end(),
                     [&](const HiscoreActivityChange& a, const HiscoreActivityChange& b) {
                         // Newly visible scores count as 0 and so come after every real gain: an
                         // activity going from 10 to 15 precedes one that first appears at 200.
                         const std::int64_t gainA = a.scoreGained().value_or(0);
                         const std::int64_t gainB = b.scoreGained().value_or(0);
                         if (gainA != gainB) {
                             return gainA > gainB;
                         }
                         return order.less(a.name, b.name);
                     });
    return changes;
}

HiscoresSnapshotDiff HiscoresSnapshotDiffer::compare(const HiscoreSnapshot& current, const HiscoreSnapshot& previous) {
    return HiscoresSnapshotDiff{
        .fromDate = previous.fetchedAt,
        .toDate = current.fetchedAt,
        .skillChanges = skillChanges(current, previous),
        .activityChanges = activityChanges(current, previous),
    };
}

}  // namespace orvane
