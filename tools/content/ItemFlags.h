#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::contentbuild {

// One equipment row as the flag derivation reads it: the data file's name
// without its version, the pack's slot name and the weapon category.
struct ItemFlagSource {
    std::int64_t id = 0;
    std::string name;
    std::string slot;
    std::string category;
};

// The flag strings the DPS rules key on, sorted; empty for an ordinary item.
std::vector<std::string> itemFlags(const ItemFlagSource& item);

// One monster row as the attribute derivation reads it.
struct MonsterAttributeSource {
    std::int64_t id = 0;
    std::string name;
    std::vector<std::string> attributes;  // the data file's own attributes
};

// The data file's attributes plus the target identities the target rules key on, sorted.
std::vector<std::string> monsterAttributes(const MonsterAttributeSource& monster);

}  // namespace orvane::contentbuild
