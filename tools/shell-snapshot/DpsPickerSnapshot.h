#pragma once

class QDir;

namespace orvane {

// The DPS calculator with its weapon picker open over the preview model, in
// both schemes: the popup as its own picture, since a window grab leaves
// popups out. False when a picture could not be written.
bool renderDpsPickerSnapshots(const QDir& out);

}  // namespace orvane
