/*
 * Maps the switch and the listener's state to a text, symbol and colour; with the switch off,
 * `isListening` is not looked at.
 */
#include "features/settings/ListenerStatus.h"

namespace orvane {

ListenerStatus ListenerStatus::of(bool listenerEnabled, bool isListening) {
    if (!listenerEnabled) {
        return {"Listener disabled in Settings", "pause.circle.fill", ColorToken::textSecondary};
    }
    if (isListening) {
        return {"Listening on this computer", "checkmark.circle.fill", ColorToken::accentMoss};
    }
    return {"Listener unavailable", "exclamationmark.triangle.fill", ColorToken::accentAmber};
}

}  // namespace orvane
