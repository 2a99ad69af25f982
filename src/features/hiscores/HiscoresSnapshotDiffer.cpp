#include "features/hiscores/HiscoresSnapshotDiffer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

std::string matchingKey(std::string_view name) { return unicodeLowercased(whitespace::trim(name)); }

// The first row of each key; a later row with the same key is ignored.
template <typename Row>
std::unordered_map<std::string, const Row*> indexByKey(const std::vector<Row>& rows) {
    std::unordered_map<std::string, const Row*> index;
    for (const Row& row : rows) {
        index.try_emplace(matchingKey(row.name), &row);
    }
    return index;
}

// Orders names ignoring case, by the rules of the user's locale.
class NameOrder {
public:
    NameOrder() {
        // A C/POSIX environment maps to en_US_POSIX, whose order splits upper
        // and lower case; it names no language, so the root order serves.
        icu::Locale locale = icu::Locale::getDefault();
        if (std::string_view(locale.getVariant()) == "POSIX") {
            locale = icu::Locale::getRoot();
        }
        UErrorCode status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status)) {
            collator_.reset();
        } else {
            collator_->setStrength(icu::Collator::SECONDARY);
        }
    }

    bool less(const std::string& a, const std::string& b) const {
        if (!collator_) {
            return matchingKey(a) < matchingKey(b);
        }
        UErrorCode status = U_ZERO_ERROR;
        return collator_->compareUTF8(a, b, status) == UCOL_LESS;
    }

private:
    std::unique_ptr<icu::Collator> collator_;
};

}  // namespace

std::vector<HiscoreSkillChange> HiscoresSnapshotDiffer::skillChanges(const HiscoreSnapshot& current,
                                                                     const HiscoreSnapshot& previous) {
    const auto previousByKey = indexByKey(previous.skills);
    std::vector<HiscoreSkillChange> changes;
    for (const HiscoreSkill& skill : current.skills) {
        const auto match = previousByKey.find(matchingKey(skill.name));
        if (match == previousByKey.end()) {
            continue;
        }
        const HiscoreSkill& before = *match->second;
        if (skill.xp < 0 || before.xp < 0) {
            continue;
        }
        const std::int64_t gain = skill.xp - before.xp;
        if (gain >= 1 || before.level < skill.level) {
            changes.push_back({skill.name, before.level, skill.level, std::max<std::int64_t>(gain, 0)});
        }
    }
    const NameOrder order;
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
        const std::optional<std::int64_t> before =
            match == previousByKey.end() ? std::nullopt : match->second->score;
        if (!before || *before < *activity.score) {
            changes.push_back({activity.name, before, *activity.score});
        }
    }
    const NameOrder order;
    std::stable_sort(changes.begin(), changes.end(),
                     [&](const HiscoreActivityChange& a, const HiscoreActivityChange& b) {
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
