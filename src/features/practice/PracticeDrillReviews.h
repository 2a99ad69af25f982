#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Task.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// What the application model asks of the practice hub after a drill is
// saved: the profile's weakness profile and the drill's review. The hub's
// model implements it and is handed to the application model; until then
// saving a drill loads no review.
class PracticeDrillReviews {
public:
    virtual ~PracticeDrillReviews() = default;

    virtual Task<void> loadWeaknessProfile(std::shared_ptr<PlayerDatabase> database,
                                           std::optional<std::string> profileID, std::vector<MistakeKindDef> kinds) = 0;
    virtual Task<void> loadPostDrillReview(SimResult simResult, std::shared_ptr<PlayerDatabase> database,
                                           std::optional<std::string> profileID, std::vector<MistakeKindDef> kinds) = 0;
    // A drill whose save failed has no stored attempt to review: any review
    // still shown belongs to an earlier attempt and goes.
    virtual void clearPostDrillReview() = 0;
};

}  // namespace orvane
