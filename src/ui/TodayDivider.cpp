/*
 * The colour token goes to the base constructor, the opacity afterwards.
 */
#include "ui/TodayDivider.h"

namespace orvane {

TodayDivider::TodayDivider(QWidget* parent) : OrvaneRowDivider(ColorToken::borderDim, parent) { setOpacity(0.7); }

}  // namespace orvane
