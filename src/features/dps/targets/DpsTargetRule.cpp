/*
 * Looks an attribute up in the target's parsed attribute list for the derived rules.
 */
#include "features/dps/targets/DpsTargetRule.h"

#include "features/dps/DpsModifierSupport.h"

namespace orvane {

bool DpsTargetRule::targetIs(const DpsInput& input, const char* attribute) {
    return DpsModifierSupport::parsedJSONStringArray(input.target.attributesJSON).contains(attribute);
}

}  // namespace orvane
