/*
 * Reads the authored corrections to quest requirements and merges them with what the quest data
 * lists. The readers are strict: an unknown key or skill throws, so a typing error stops the build
 * instead of silently losing a requirement. mergedQuestRequirements then combines one quest's
 * levels and prerequisites with its supplement, if it has one.
 */
#include "QuestRequirementTables.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "ContentNames.h"
#include "PackTables.h"
#include "foundation/JsonDecoding.h"

namespace orvane::contentbuild {

namespace {

std::vector<std::string> questNames(const Json& list, const std::string& where) {
    std::vector<std::string> names;
    for (const Json& name : json::requireArray(list, where)) {
        names.push_back(json::asString(name, where));
    }
    return names;
}

}  // namespace

std::optional<std::string> authoredSkillName(const std::string& name) {
    static const std::set<std::string> skills{
        "Attack",   "Defence",  "Strength",  "Hitpoints", "Ranged",     "Prayer",   "Magic",        "Cooking",
        "Woodcutting", "Fletching", "Fishing", "Firemaking", "Crafting", "Smithing", "Mining",    "Herblore",
        "Agility",  "Thieving", "Slayer",    "Farming",   "Runecraft",  "Hunter",   "Construction", "Sailing"};
    // The spelling is normalised before the test, so "Runecrafting" is accepted as "Runecraft",
    // while a pseudo-skill or a misspelt name gives nothing.
    auto known = hiscoreSkillName(name);
    if (!known || !skills.contains(*known)) {
        return std::nullopt;
    }
    return known;
}

std::map<std::string, QuestRequirementSupplement> readQuestRequirementSupplements(const Json& file) {
    std::map<std::string, QuestRequirementSupplement> supplements;
    for (const auto& [name, entry] : json::requireObject(json::requireMember(file, "quests"), "quests").items()) {
        QuestRequirementSupplement supplement;
        for (const auto& [key, value] : entry.items()) {
            if (key == "skills") {
                for (const auto& [skill, level] : json::requireObject(value, name).items()) {
                    const auto known = authoredSkillName(skill);
                    if (!known) {
                        throw std::runtime_error("quest-requirements.json: " + name + " names no skill " + skill);
                    }
                    supplement.skills[*known] = json::asInt(level, skill);
                }
            } else if (key == "quests") {
                supplement.quests = questNames(value, name);
            } else if (key == "quests_replace") {
                supplement.replacingQuests = questNames(value, name);
            } else if (key == "quest_points") {
                supplement.questPoints = json::asInt(value, name);
            } else {
                throw std::runtime_error("quest-requirements.json: " + name + " has an unknown key " + key);
            }
        }
        supplements[name] = std::move(supplement);
    }
    // Must run after the loop above, which assigns whole supplements and would reset the flag. A
    // quest named only here gets an otherwise empty supplement.
    for (const Json& name : json::requireArray(json::requireMember(file, "unlisted"), "unlisted")) {
        supplements[json::asString(name, "unlisted")].unlisted = true;
    }
    return supplements;
}

std::map<std::string, std::string> readPrerequisiteRenames(const Json& file) {
    std::map<std::string, std::string> renames;
    if (const Json* listed = json::member(file, "prerequisite_renames")) {
        for (const auto& [from, to] : json::requireObject(*listed, "prerequisite_renames").items()) {
            // Both sides become slugs, so the file may use quest names while lookups work on
            // slugs.
            renames[slug(from)] = slug(json::asString(to, from));
        }
    }
    return renames;
}

ContentRequirements mergedQuestRequirements(const std::map<std::string, std::int64_t>& skills,
                                            const std::vector<std::string>& prerequisiteSlugs,
                                            const QuestRequirementSupplement* supplement) {
    ContentRequirements requirements;
    requirements.skills = skills;
    // Keeps the first position of a quest and ignores repeats, as the data and the supplement may
    // name the same one.
    const auto addQuest = [&](const std::string& questSlug) {
        if (std::find(requirements.quests.begin(), requirements.quests.end(), questSlug) ==
            requirements.quests.end()) {
            requirements.quests.push_back(questSlug);
        }
    };
    // An authored replacement drops the data's prerequisites altogether. An empty replacement list
    // counts too and leaves only the quests added below.
    if (supplement == nullptr || !supplement->replacingQuests) {
        for (const auto& prerequisite : prerequisiteSlugs) {
            addQuest(prerequisite);
        }
    }
    if (supplement == nullptr) {
        return requirements;
    }
    for (const auto& name : supplement->replacingQuests.value_or(std::vector<std::string>{})) {
        addQuest(slug(name));
    }
    for (const auto& name : supplement->quests) {
        addQuest(slug(name));
    }
    for (const auto& [skill, level] : supplement->skills) {
        // A supplement can raise a level but not lower it: 50 in the data and 45 authored stay 50,
        // and a skill the data lacks starts from 0.
        requirements.skills[skill] = std::max(requirements.skills[skill], level);
    }
    requirements.questPoints = supplement->questPoints;
    requirements.listed = !supplement->unlisted;
    return requirements;
}

}  // namespace orvane::contentbuild
