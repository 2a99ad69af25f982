/*
 * Picks the tray switch's caption from the caller's flag alone; nothing here looks for a tray.
 */
#include "features/settings/PreferencesPanelContent.h"

namespace orvane {

std::string PreferencesPanelContent::trayCaption(bool trayAvailable) {
    return trayAvailable ? "Shows the soonest timer countdown in the system tray when enabled."
                         : "No system tray is available on this desktop.";
}

}  // namespace orvane
