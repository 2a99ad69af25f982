/*
 * Passes its arguments to OrvanePanel with cardCornerCut as the corner cut.
 */
#include "ui/OrvaneCard.h"

namespace orvane {

OrvaneCard::OrvaneCard(OrvaneSurfaceRole role, bool selected, bool interactive, QWidget* parent)
    : OrvanePanel(role, selected, interactive, cardCornerCut, parent) {}

}  // namespace orvane
