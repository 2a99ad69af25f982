#pragma once

class QDir;

namespace orvane {

// The DPS calculator's gear upgrade planner over a small sample pack: live
// prices with owned gear, the pack open and a cached-price warning, and the
// ironman acquisition mode, in both schemes. False when a picture could not
// be written.
bool renderUpgradePlannerSnapshots(const QDir& out);

}  // namespace orvane
