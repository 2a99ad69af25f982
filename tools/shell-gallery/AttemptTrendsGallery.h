#pragma once

class QDir;

namespace orvane {

// The attempt trend chart grid and the split comparison panel, over sample
// trends and over no data, dark and light.
void renderAttemptTrends(const QDir& out);

}  // namespace orvane
