#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Task.h"

namespace orvane {

// The companion-data reload of one profile as an ordered list of sub-model
// steps. Steps run strictly one after another; a step that answers `stop`
// ends the reload (it has published its own failure). A new feature adds its
// sub-model's step with one `add` where the model builds the list.
class CompanionReload {
public:
    enum class Outcome { proceed, stop };
    using Step = std::function<Task<Outcome>(std::string profileID)>;

    void add(std::string_view name, Step step);
    // The step names in run order.
    std::vector<std::string_view> stepNames() const;

    // True when every step ran; false when one stopped the reload.
    Task<bool> run(std::string profileID) const;

    // A step whose work is already done.
    static Task<Outcome> proceed();
    // A step that never ends the reload.
    static Task<Outcome> proceeding(Task<void> step);
    // A step that ends the reload when it answers false.
    static Task<Outcome> stoppingUnless(Task<bool> step);

private:
    struct NamedStep {
        std::string_view name;
        Step run;
    };
    std::vector<NamedStep> steps_;
};

}  // namespace orvane
