#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "records/content/ContentRequirements.h"

namespace orvane::contentbuild {

// What content/quest-requirements.json adds to one quest of the data set.
struct QuestRequirementSupplement {
    std::map<std::string, std::int64_t> skills;
    std::vector<std::string> quests;                          // names, added to the data set's
    std::optional<std::vector<std::string>> replacingQuests;  // names, in place of the data set's
    std::optional<std::int64_t> questPoints;
    bool unlisted = false;
};

// The skill as the hiscores name it ("Runecrafting" -> "Runecraft"), when it is one of theirs.
std::optional<std::string> authoredSkillName(const std::string& name);

// The authored supplements by quest name. Throws naming the entry of a
// malformed one or of a skill the hiscores do not know.
std::map<std::string, QuestRequirementSupplement> readQuestRequirementSupplements(const Json& file);
// The data set's prerequisite names that are spelled otherwise in its quest list, as slugs: from, to.
std::map<std::string, std::string> readPrerequisiteRenames(const Json& file);

// The quest's requirements: the data set's skills (highest level per skill)
// and prerequisite slugs with the supplement applied. Quest names become
// slugs; a prerequisite is listed once, in first-seen order.
ContentRequirements mergedQuestRequirements(const std::map<std::string, std::int64_t>& skills,
                                            const std::vector<std::string>& prerequisiteSlugs,
                                            const QuestRequirementSupplement* supplement);

}  // namespace orvane::contentbuild
