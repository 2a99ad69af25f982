#pragma once

#include <string>

#include "features/dps/DpsInput.h"
#include "features/dps/ModifierState.h"

namespace orvane {

// One special-item rule of the gear-modifier pipeline.
class GearModifier {
public:
    explicit GearModifier(std::string id) : id_(std::move(id)) {}
    virtual ~GearModifier() = default;

    const std::string& id() const { return id_; }
    virtual bool applies(const DpsInput& input) const = 0;
    // Re-checks its own conditions and leaves the state alone when they fail.
    virtual void transform(ModifierState& state, const DpsInput& input) const = 0;

private:
    std::string id_;
};

// floor(factor × value), the rounding of every real factor applied to a figure.
std::int64_t scaled(std::int64_t value, double factor);

}  // namespace orvane
