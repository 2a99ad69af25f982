/*
 * Guards saving with a flag and a copy of the last stored review: began raises the flag, stored or
 * failed lowers it.
 */
#include "features/practice/DrillSaveGate.h"

namespace orvane {

bool DrillSaveGate::canSave(bool hasActiveProfile, const DrillReview& review) const {
    if (!hasActiveProfile || review.totalImpacts == 0 || saving_) {
        return false;
    }
    // An attempt counts as changed when its impact total differs from the stored one: after a save
    // at 12 impacts, saving opens again at 13.
    return !storedReview_ || storedReview_->totalImpacts != review.totalImpacts;
}

void DrillSaveGate::stored(const DrillReview& review) {
    saving_ = false;
    storedReview_ = review;
}

}  // namespace orvane
