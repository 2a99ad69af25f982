/*
 * Configures the base button once, in the constructor; handling the click is left to its creator.
 */
#include "screens/today/TodayCardCloseButton.h"

namespace orvane {

TodayCardCloseButton::TodayCardCloseButton(QWidget* parent)
    : OrvaneButton(QStringLiteral("Close"), OrvaneButtonRole::quiet, true, parent) {
    setObjectName(QStringLiteral("today-card-close"));
    setSymbol(QStringLiteral("xmark"));
}

}  // namespace orvane
