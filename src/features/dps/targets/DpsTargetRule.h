#pragma once

#include <optional>
#include <string>

#include "features/dps/DpsDamageDistribution.h"
#include "features/dps/DpsInput.h"

namespace orvane {

// A rule of the target itself: what it does to the damage of each accurate
// hitsplat, after the attacker's own rules.
class DpsTargetRule {
public:
    explicit DpsTargetRule(std::string id) : id_(std::move(id)) {}
    virtual ~DpsTargetRule() = default;

    const std::string& id() const { return id_; }
    virtual bool applies(const DpsInput& input) const = 0;
    virtual DpsDamageDistribution transform(const DpsDamageDistribution& hit, const DpsInput& input) const = 0;
    // An immunity replaces every other target rule.
    virtual bool replacesOthers() const { return false; }
    // The player-facing reason, for a rule that leaves no damage at all.
    virtual std::optional<std::string> zeroReason(const DpsInput& /*input*/) const { return std::nullopt; }

protected:
    // Whether the target's attributes name it (`corporeal_beast`, `flying`, ...).
    static bool targetIs(const DpsInput& input, const char* attribute);

private:
    std::string id_;
};

}  // namespace orvane
