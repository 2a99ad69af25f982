#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What counts as a money-making method's evidence: the sessions tagged with
// its slug and those holding loot of its NPCs.
struct MethodLootQuery {
    std::optional<std::string> methodSlug;
    std::vector<std::string> npcNames;
};

}  // namespace orvane
