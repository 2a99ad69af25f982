/*
 * Holds the breakdown of a money method as plain data: steps, item lines in and out, and XP.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/money/MoneyMethodDetailKind.h"
#include "records/money/MoneyMethodIOLine.h"

namespace orvane {

// The worked detail of a money-making method.
struct MoneyMethodDetail {
    MoneyMethodDetailKind kind = MoneyMethodDetailKind::io;
    std::vector<std::string> steps;
    std::vector<MoneyMethodIOLine> inputs;
    std::vector<MoneyMethodIOLine> outputs;
    // Being a map, it iterates in skill name order.
    std::map<std::string, double> xpBySkill;
    std::optional<std::string> varianceNote;
    std::optional<std::string> wikiSectionAnchor;

    // Steps and lines compare in order, and XP values exactly.
    bool operator==(const MoneyMethodDetail&) const = default;
};

}  // namespace orvane
