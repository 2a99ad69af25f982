#pragma once

#include <QDir>

namespace orvane {

// Writes the attempts tool's filters panel (nothing chosen, all three menus
// chosen), dark and light; prints each file written.
void renderAttemptFilters(const QDir& out);

}  // namespace orvane
