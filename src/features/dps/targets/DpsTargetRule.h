#pragma once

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

protected:
    // Whether the target's attributes name it (`corporeal_beast`, `flying`, ...).
    static bool targetIs(const DpsInput& input, const char* attribute);

private:
    std::string id_;
};

}  // namespace orvane
