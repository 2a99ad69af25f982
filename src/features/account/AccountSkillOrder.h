#pragma once

#include <vector>

#include "records/content/SkillOrderEntry.h"
#include "records/hiscores/HiscoreSkill.h"

namespace orvane {

// The skills table's row order: the game's skill order, then the skills it
// does not name by name (exact, case-sensitive text order).
class AccountSkillOrder {
public:
    AccountSkillOrder() = delete;

    static std::vector<const HiscoreSkill*> sorted(const std::vector<HiscoreSkill>& skills,
                                                   const std::vector<SkillOrderEntry>& skillOrder);
};

}  // namespace orvane
