#pragma once

class QDir;

namespace orvane {

// Every share card kind in both appearances, and the share card sheet.
void renderShareCards(const QDir& out);

}  // namespace orvane
