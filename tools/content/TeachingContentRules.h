#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "records/teaching/GameGuide.h"
#include "records/teaching/GameSlayerTask.h"
#include "storage/content/GameDatabase.h"

namespace orvane::contentbuild {

// The closing line of every authored guide's body.
inline constexpr const char* kGuideBodyClosing =
    "Written for Orvane RS from general game knowledge; check the linked wiki page for current numbers.";

// What a guide may name in a pack: bosses and skills by name, items and
// quests with the number of rows their slug matches.
struct PackKeys {
    std::set<std::string> bossSlugs;
    std::set<std::string> skillNames;
    std::map<std::string, std::size_t> itemRows;
    std::map<std::string, std::size_t> questRows;

    static PackKeys read(const GameDatabase& db);
};

// Rules of the authored teaching content. Every problem text names its row
// ("guide vorkath: ...", "slayer task gargoyle: ...").
class TeachingContentRules {
public:
    // The guide on its own: five hazards, three to six mistakes and checklist
    // lines with distinct labels, the three gear tiers in order, at most 28
    // inventory slots, the closing line.
    static std::vector<std::string> guideShapeProblems(const GameGuide& guide);
    // Every slug the guide names resolves to exactly one pack row; skills are hiscores names.
    static std::vector<std::string> guideReferenceProblems(const GameGuide& guide, const PackKeys& keys);
    // A shipped task's advice: four scores in 0-100 and four non-empty reasons.
    static std::vector<std::string> slayerAdviceProblems(const GameSlayerTask& task);
};

}  // namespace orvane::contentbuild
