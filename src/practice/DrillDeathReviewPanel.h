#pragma once

#include "features/practice/DrillDeathReviewContent.h"
#include "sim/DrillReview.h"
#include "ui/OrvanePanel.h"

namespace orvane {

// The summary card of an ended attempt: when the player went down, four
// headline numbers, the timed switches and the last hits taken.
class DrillDeathReviewPanel final : public OrvanePanel {
    Q_OBJECT
public:
    explicit DrillDeathReviewPanel(const DrillReview& review, QWidget* parent = nullptr);

    // Rebuilt only when what the card shows changed.
    void setReview(const DrillReview& review);
    const DrillDeathReviewContent& content() const { return content_; }

private:
    void build();

    DrillDeathReviewContent content_;
    QWidget* body_ = nullptr;
};

}  // namespace orvane
