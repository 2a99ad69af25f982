#pragma once

#include <functional>

#include "features/mistakes/PostDrillReviewSummary.h"
#include "ui/OrvanePanel.h"

namespace orvane {

// "What this session worked on": what one saved drill caught, with a way to
// the weakness review when the screen offers one.
class PostDrillWeaknessPanel : public OrvanePanel {
    Q_OBJECT
public:
    // Without an action there is no button.
    PostDrillWeaknessPanel(const PostDrillReviewSummary& summary, std::function<void()> onReviewWeaknesses,
                           QWidget* parent = nullptr);
};

}  // namespace orvane
