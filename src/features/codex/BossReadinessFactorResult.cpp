/*
 * Prefixes the factor's weight with a sign chosen by `isMet`, then adds its label.
 */
#include "features/codex/BossReadinessFactorResult.h"

namespace orvane {

std::string BossReadinessFactorResult::scoreLine() const {
    return (isMet ? std::string("+") : std::string("\u2212")) + std::to_string(factor.weight) + ": " + factor.label;
}

}  // namespace orvane
