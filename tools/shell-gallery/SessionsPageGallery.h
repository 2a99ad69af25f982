#pragma once

class QDir;

namespace orvane {

// The Sessions page over three sessions (one live) at 1280 and 480 pixels,
// in both schemes.
void renderSessionsPage(const QDir& out);

}  // namespace orvane
