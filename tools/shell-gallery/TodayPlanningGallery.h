#pragma once

#include <QDir>

namespace orvane {

// Tonight's plan in its three contents, the tonight sheet, the loop setup
// banner wide and narrow, and the pinned notes.
void renderTodayPlanning(const QDir& out);

}  // namespace orvane
