#pragma once

#include <QDir>

namespace orvane {

// Writes the DPS presets row (with presets, a status and an issue; without a
// profile) and the loadout import sheet (idle, refused), dark and light;
// prints each file written.
void renderDpsPresets(const QDir& out);

}  // namespace orvane
