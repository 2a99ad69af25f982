#pragma once

#include <QDir>

namespace orvane {

// Writes the death signature card, the death-attempt suggestion chips and the
// practice-next, post-drill and weakness panels in each of their states, dark
// and light; prints each file written.
void renderMistakePanels(const QDir& out);

}  // namespace orvane
