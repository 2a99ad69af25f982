/*
 * Turns authored training methods from JSON into training_method rows, and separately lists the
 * skills that no method covers. The building half checks each entry and inserts it before looking
 * at the next, so an exception leaves the rows of earlier entries in the builder. The checking
 * half takes records that were already read and returns its findings as text lines instead of
 * throwing.
 */
#include "TrainingMethodTables.h"

#include <map>
#include <stdexcept>

#include "ContentNames.h"
#include "PackTables.h"
#include "QuestRequirementTables.h"
#include "foundation/JsonDecoding.h"

namespace orvane::contentbuild {

void buildAuthoredTrainingMethods(PackBuilder& pack, const Json& file) {
    for (const Json& method : json::requireArray(json::requireMember(file, "methods"), "methods")) {
        const std::string name = json::requireString(method, "name");
        const auto skill = authoredSkillName(json::requireString(method, "skill"));
        if (!skill) {
            throw std::runtime_error("training-methods.json: " + name + " names no skill of the hiscores");
        }
        const std::int64_t level = json::requireInt(method, "level");
        const std::int64_t low = json::requireInt(method, "xp_hr_low");
        const std::int64_t high = json::requireInt(method, "xp_hr_high");
        // Equal bounds pass, so a fixed rate is given as low == high. A range of 0 to 50000
        // throws, and so does 60000 to 50000.
        if (low <= 0 || high < low) {
            throw std::runtime_error("training-methods.json: " + *skill + " " + name + " has no sound rate range");
        }
        std::map<std::string, std::int64_t> skills;
        // A level of 1 or less adds no requirement for the method's own skill.
        if (level > 1) {
            skills[*skill] = level;
        }
        // The named copy keeps the object alive for the loop: items() refers to the object it is
        // called on, and before C++23 a temporary in the loop header would be gone by the first
        // pass.
        const Json otherSkills = method.value("skills", Json::object());
        for (const auto& [other, otherLevel] : otherSkills.items()) {
            const auto known = authoredSkillName(other);
            if (!known) {
                throw std::runtime_error("training-methods.json: " + name + " requires no skill " + other);
            }
            // A key that resolves to the method's own skill replaces the level set above.
            skills[*known] = json::asInt(otherLevel, other);
        }
        std::vector<std::string> questSlugs;
        const Json quests = method.value("quests", Json::array());
        for (const Json& quest : quests) {
            questSlugs.push_back(slug(json::asString(quest, "quests")));
        }
        // The level is part of the slugged text, so one method name listed at levels 20 and 40
        // asks for two different keys.
        pack.insert("training_method",
                    {{"id", pack.uniqueKey("training_method", slug(*skill + " " + name + " " + std::to_string(level)))},
                     {"skill", *skill},
                     {"name", name},
                     {"xp_hr_low", low},
                     {"xp_hr_high", high},
                     {"gp_per_xp", nullptr},
                     {"requirements_json", requirementsJSON(skills, questSlugs)},
                     {"wiki_url", wikiURL(json::requireString(method, "wiki_page"))},
                     {"unverified", std::int64_t{0}}});
    }
}

std::vector<std::string> TrainingMethodContentRules::problems(const std::vector<GameTrainingMethod>& methods,
                                                              const std::set<std::string>& skills) {
    // Names are matched exactly, and the problem lines come out in the sorted order of `skills`.
    std::set<std::string> covered;
    for (const auto& method : methods) {
        covered.insert(method.skill);
    }
    std::vector<std::string> found;
    for (const auto& skill : skills) {
        if (!covered.contains(skill)) {
            found.push_back("No training methods for " + skill);
        }
    }
    return found;
}

}  // namespace orvane::contentbuild
