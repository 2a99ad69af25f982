#pragma once

class QDir;

namespace orvane {

// Each writes its PNGs into the folder and answers 0, or 1 when one failed.
int renderTrainerGallery(const QDir& out);
int renderPanelGallery(const QDir& out);
int renderDrillScreenGallery(const QDir& out);
int renderHubGallery(const QDir& out);

}  // namespace orvane
