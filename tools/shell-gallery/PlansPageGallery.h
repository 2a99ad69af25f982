#pragma once

class QDir;

namespace orvane {

// The Plans page at 1280 and 480 px over three routines and two timers, and
// each of its sheets, in both schemes.
void renderPlansPage(const QDir& out);

}  // namespace orvane
