#pragma once

class QLayout;

namespace orvane {

// Empties a layout the screen rebuilds: its widgets are deleted later, so a
// widget that is mid-signal outlives its own emission.
void resetDpsLayout(QLayout* layout);

}  // namespace orvane
