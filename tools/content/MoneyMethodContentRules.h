#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/money/GameMoneyMethod.h"
#include "storage/sqlite/Connection.h"

namespace orvane::contentbuild {

// How many methods of a pack value themselves by an io detail, a band
// detail, or have none.
struct MoneyMethodDetailCounts {
    std::size_t io = 0;
    std::size_t band = 0;
    std::size_t none = 0;

    static MoneyMethodDetailCounts of(const std::vector<GameMoneyMethod>& methods);
};

// Rules of a pack's money-making tables. Every problem names its method
// ("money method vorkath: ..."): at most one detail row per method, no two
// categories that differ only in letter case, a band whose low end is not
// above its high end, NPC names on every PvM method, and, when the pack
// carries the public item list (an authored-only or test pack holds a few
// items only), every io item in the item table.
class MoneyMethodContentRules {
public:
    static std::vector<std::string> problems(sqlite::Connection& db);

    MoneyMethodContentRules() = delete;
};

}  // namespace orvane::contentbuild
