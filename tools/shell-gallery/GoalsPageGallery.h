#pragma once

class QDir;

namespace orvane {

// The Goals page over a skill, a kill-count and a template goal, the new-goal
// sheet and the template import sheet, in both schemes.
void renderGoalsPage(const QDir& out);

}  // namespace orvane
