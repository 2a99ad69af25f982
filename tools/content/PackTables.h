#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "PackBuilder.h"
#include "foundation/Json.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane::contentbuild {

// The public data folder, when there is one.
class SourceData {
public:
    explicit SourceData(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}

    bool present() const { return folder_.has_value(); }
    // The parsed file, or nothing when there is no data folder or no such file.
    std::optional<Json> load(const std::string& relativePath) const;

private:
    std::optional<std::filesystem::path> folder_;
};

// The authored content folder (content/ in the repository).
class AuthoredContent {
public:
    explicit AuthoredContent(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The parsed file; throws when it is missing or not JSON.
    Json load(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

// Skill names as the hiscores spell them ("Runecrafting" -> "Runecraft"); nothing for pseudo-skills.
std::optional<std::string> hiscoreSkillName(const std::string& name);
// {"skills": {...}, "quests": [...]} text with sorted keys.
std::string requirementsJSON(const std::map<std::string, std::int64_t>& skills, const std::vector<std::string>& quests);

void buildItemTables(PackBuilder& pack, const SourceData& data, const AuthoredContent& content);
void buildBossTables(PackBuilder& pack, const SourceData& data, const AuthoredContent& content);
void buildProgressTables(PackBuilder& pack, const SourceData& data, const AuthoredContent& content);
void buildTeachingTables(PackBuilder& pack, const SourceData& data, const AuthoredContent& content);
void buildAuthoredTables(PackBuilder& pack, const AuthoredContent& content);
void buildXPTable(PackBuilder& pack);
// The drill supplies' authored icons onto their items; throws naming the item of a malformed grid.
// Runs after the item tables.
void buildSupplyIcons(PackBuilder& pack, const AuthoredContent& content);
// The authored drill scenarios; throws when one of them could never land an attack.
void buildDrillScenarios(PackBuilder& pack, const AuthoredContent& content);
// The authored mistake kinds; throws when one names a drill scenario the pack
// lacks, a grade other than synced or inferred, or a malformed constant.
// Runs after the drill scenarios.
void buildMistakeKinds(PackBuilder& pack, const AuthoredContent& content);
// Why a scenario as the application reads it would leave an attacker silent
// (its travel or response ticks reach one of its cycles), or nothing.
std::optional<std::string> drillScenarioProblem(const DrillScenarioDefinition& scenario);

}  // namespace orvane::contentbuild
