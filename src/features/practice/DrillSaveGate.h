#pragma once

#include <cstdint>
#include <optional>

#include "sim/DrillReview.h"

namespace orvane {

// When the drill screen's Save button may be pressed: a profile is active,
// the attempt counted an impact, no save is under way, and the attempt has
// changed since its last stored save, so one unchanged attempt is never
// stored and counted twice.
class DrillSaveGate {
public:
    bool canSave(bool hasActiveProfile, const DrillReview& review) const;
    bool isSaving() const { return saving_; }

    void began() { saving_ = true; }
    void stored(const DrillReview& review);
    void failed() { saving_ = false; }
    // A restarted attempt is a new one.
    void restarted() { storedReview_.reset(); }

private:
    bool saving_ = false;
    std::optional<DrillReview> storedReview_;
};

}  // namespace orvane
