#pragma once

#include <string>
#include <vector>

namespace orvane {

// The NPCs whose loot attributes a session to a money-making method.
struct MoneyMethodSources {
    std::vector<std::string> npcNames;

    bool operator==(const MoneyMethodSources&) const = default;
};

}  // namespace orvane
