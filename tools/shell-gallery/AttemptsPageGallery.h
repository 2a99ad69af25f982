#pragma once

class QDir;

namespace orvane {

// The attempts tool page with a selected attempt, and the manual attempt
// sheet empty and refusing a wave, over sample attempts of two encounters,
// dark and light.
void renderAttemptsPage(const QDir& out);

}  // namespace orvane
