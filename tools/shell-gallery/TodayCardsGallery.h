#pragma once

#include <QDir>

namespace orvane {

// Writes the Today cards (session ticker, grave, week in review, re-entry
// brief, coach and practice suggestions), wide and narrow, dark and light;
// prints each file written.
void renderTodayCards(const QDir& out);

}  // namespace orvane
