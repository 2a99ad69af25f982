#pragma once

#include <string>
#include <vector>

#include "features/dps/DpsInput.h"

namespace orvane {

// The notes that go with a calculation: game rules its loadout meets that the
// engine does not apply, and rules it applies as stated without a settled source.
namespace DpsUnmodelledRules {

// Each rule the gear, spell or target brings into play that changes no figure here.
std::vector<std::string> notes(const DpsInput& input);

// Each applied rule whose figures are not settled; `targetRules` are the ids of
// the target rules the calculation applied.
std::vector<std::string> uncertainNotes(const DpsInput& input, const std::vector<std::string>& targetRules);

}  // namespace DpsUnmodelledRules

}  // namespace orvane
