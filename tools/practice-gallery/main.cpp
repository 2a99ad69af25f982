// orvane-practice-gallery --out DIR: the classic trainer screens in a few
// states, dark and light, the drill's side panels at pixel scales 1 and 2,
// the drill screen and its key bindings card, and the practice hub page at scale 2.
#include <QDir>

#include <cstdlib>

#include "PracticeGalleries.h"
#include "common/RenderingTool.h"

int main(int argc, char** argv) {
    // The built sprites and pack, unless the caller names another resource folder.
    setenv("ORVANE_RESOURCES", ORVANE_GALLERY_RESOURCES, 0);
    return orvane::runRenderingTool(argc, argv, "orvane-practice-gallery", [](const QDir& out) {
        const int trainers = orvane::renderTrainerGallery(out);
        const int panels = orvane::renderPanelGallery(out);
        const int drill = orvane::renderDrillScreenGallery(out);
        const int hub = orvane::renderHubGallery(out);
        return trainers == 0 && panels == 0 && drill == 0 && hub == 0 ? 0 : 1;
    });
}
