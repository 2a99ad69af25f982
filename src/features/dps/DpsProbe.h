#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/dps/DpsInput.h"
#include "features/dps/DpsOutput.h"
#include "features/dps/DpsProbeRequest.h"
#include "foundation/JsonFwd.h"
#include "records/dps/GameItemStats.h"
#include "records/dps/GameMonsterStats.h"
#include "records/dps/GameSpell.h"
#include "storage/content/GameDatabase.h"

namespace orvane {

// The headless probe: one JSON request against the content pack's stats,
// answered with the engine's figures as JSON.
namespace DpsProbe {

struct Content {
    std::vector<GameItemStats> items;
    std::vector<GameMonsterStats> monsters;
    std::vector<GameSpell> spells;
};

// All item stats, the verified monster stats (as the application loads them) and the spells.
Content loadContent(const GameDatabase& database);

// The monster whose slug equals the text, else the first whose name equals it without regard to case.
const GameMonsterStats* findMonster(std::string_view text, const std::vector<GameMonsterStats>& monsters);
// Throws DpsProbeError for an item, monster or spell the content does not hold.
DpsInput engineInput(const DpsProbeRequest& request, const Content& content);
Json report(const DpsInput& input, const DpsOutput& output);
// Parses, calculates and reports; throws DpsProbeError.
std::string run(std::string_view requestText, const Content& content);
// One line of a batch: the report on one line, or {"error": "..."}; never throws DpsProbeError.
std::string runLine(std::string_view requestText, const Content& content);

std::string helpText();

}  // namespace DpsProbe

}  // namespace orvane
