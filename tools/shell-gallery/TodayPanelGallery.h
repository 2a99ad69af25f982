#pragma once

#include <QDir>

namespace orvane {

// Writes every Today panel in each of its states, dark and light, one sheet
// per panel; prints each file written.
void renderTodayPanels(const QDir& out);

}  // namespace orvane
