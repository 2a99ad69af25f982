/*
 * Turns the differences between two hiscores snapshots into rows for a progress list. The
 * recentProgress function takes the first two snapshots, lets skillProgress build the skill rows,
 * then appends activity rows up to the limit. Names are matched through one trimmed, lower-cased
 * key, which also goes into the row ids, while titles keep the original spelling. Everything is
 * computed from the arguments, with no state between calls.
 */
#include "features/today/TodayAccountPresentation.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "features/hiscores/HiscoresSnapshotDiffer.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {

namespace {

// Hiscores names compare trimmed and lower-cased.
std::string accountPresentationKey(const std::string& name) {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    // The second search ends where the first one stopped, so a name of blanks only becomes an
    // empty key.
    auto begin = std::find_if_not(name.begin(), name.end(), isBlank);
    auto end = std::find_if_not(name.rbegin(), std::string::const_reverse_iterator(begin), isBlank).base();
    std::string key(begin, end);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

}  // namespace

std::vector<TodayProgressPreview> TodayAccountPresentation::recentProgress(
    const std::vector<HiscoreSnapshot>& snapshots, const std::vector<GameBoss>& bosses, Instant now, std::int64_t limit,
    const LocalizedFormatter& formatter) {
    // This check must come before the two fixed indexes below, and it also keeps the limit
    // positive for the cast to an unsigned size at the end.
    if (snapshots.size() < 2 || limit < 1) {
        return {};
    }
    // The list is not sorted here: position 0 is taken as the newer snapshot, so a caller passing
    // the oldest first would swap gains and losses.
    const HiscoreSnapshot& newer = snapshots[0];
    const HiscoreSnapshot& older = snapshots[1];
    const std::string age = formatter.relative(newer.fetchedAt, now);

    // Bosses without an activity name add no key, so a change that matches none of the others is
    // labelled as a plain score.
    std::set<std::string> bossNames;
    for (const auto& boss : bosses) {
        if (boss.hiscoreActivityName) {
            bossNames.insert(accountPresentationKey(*boss.hiscoreActivityName));
        }
    }

    // Skill rows are built in full and come first, so activities get only the places left. With a
    // limit of 5 and 3 skill rows, at most 2 activities follow.
    auto rows = skillProgress(HiscoresSnapshotDiffer::skillChanges(newer, older), newer.id, age, formatter);
    for (const auto& change : HiscoresSnapshotDiffer::activityChanges(newer, older)) {
        if (static_cast<std::int64_t>(rows.size()) >= limit) {
            break;
        }
        const std::string key = accountPresentationKey(change.name);
        const bool isBoss = bossNames.contains(key);
        const bool isCollectionLog = key == "collections logged";
        const std::string unit = isBoss ? "KC" : (isCollectionLog ? "entries" : "score");
        TodayProgressPreview row;
        // The "-activity-" part keeps this id apart from a skill row of the same name, which uses
        // "-skill-" with the same snapshot id.
        row.id = newer.id + "-activity-" + key;
        // Without an earlier score there is nothing to subtract, so the whole current score is
        // shown and carries no plus sign.
        if (!change.previousScore) {
            row.detail = "Now visible on public Hiscores";
            row.reward = formatter.grouped(change.currentScore) + " " + unit;
        } else {
            row.detail = formatter.grouped(*change.previousScore) + " \u2192 " +
                         formatter.grouped(change.currentScore) + " " + unit;
            // A boss going from 120 to 125 reads "+5 KC"; a score that went down is held at 0 so
            // that no minus follows the plus.
            row.reward = "+" +
                         formatter.grouped(std::max<std::int64_t>(change.currentScore - *change.previousScore, 0)) +
                         " " + unit;
        }
        row.title = isBoss ? change.name + " KC Increased"
                           : (isCollectionLog ? std::string("Collection Log Updated") : change.name + " Updated");
        row.age = age;
        row.iconKind = TodaySoftIconKind::navigationActivities;
        rows.push_back(std::move(row));
    }
    // The loop above only stops adding rows, so skill rows that already exceed the limit are cut
    // here.
    if (static_cast<std::int64_t>(rows.size()) > limit) {
        rows.resize(static_cast<std::size_t>(limit));
    }
    return rows;
}

std::vector<TodayProgressPreview> TodayAccountPresentation::skillProgress(
    const std::vector<HiscoreSkillChange>& changes, const std::string& snapshotID, const std::string& age,
    const LocalizedFormatter& formatter) {
    std::vector<TodayProgressPreview> rows;
    for (const auto& change : changes) {
        const std::string key = accountPresentationKey(change.name);
        if (key == "overall") {
            continue;
        }
        TodayProgressPreview row;
        // Title and detail depend on the level, the reward on the XP alone. Going from 70 to 72
        // reads "Level 70 → 72", and the reward falls back to "Level 72" if no XP gain is
        // reported.
        if (change.currentLevel - change.previousLevel >= 1) {
            row.title = change.name + " Level Up";
            row.detail =
                "Level " + std::to_string(change.previousLevel) + " \u2192 " + std::to_string(change.currentLevel);
        } else {
            row.title = change.name + " Progress";
            row.detail = "Public Hiscores snapshot";
        }
        row.reward = change.xpGained >= 1 ? "+" + formatter.grouped(change.xpGained) + " XP"
                                          : "Level " + std::to_string(change.currentLevel);
        row.id = snapshotID + "-skill-" + key;
        row.age = age;
        row.iconKind = skillIcon(change.name);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Matching by key means case and outer blanks in the name don't matter; any skill without an icon
// of its own shares the general one.
TodaySoftIconKind TodayAccountPresentation::skillIcon(const std::string& name) {
    const std::string key = accountPresentationKey(name);
    if (key == "farming") {
        return TodaySoftIconKind::skillFarming;
    }
    if (key == "herblore") {
        return TodaySoftIconKind::skillHerblore;
    }
    return TodaySoftIconKind::navigationSkills;
}

// An empty list from recentProgress can't tell "nothing changed" from "too few snapshots", so the
// caller has to say which case it is.
TodayPanelEmptyText TodayAccountPresentation::emptyProgressText(bool hasComparableSnapshots) {
    if (hasComparableSnapshots) {
        return {TodaySoftIconKind::navigationSkills, "No public progress since the previous snapshot",
                "No new XP, levels, or activity scores between the latest snapshots."};
    }
    return {TodaySoftIconKind::navigationSkills, "One more snapshot needed",
            "Refresh after playing to compare XP, levels, and activity scores."};
}

}  // namespace orvane
