/*
 * Builds the error text around the quoted zone name that was looked up.
 */
#include "foundation/LocalCalendarError.h"

namespace orvane {

LocalCalendarError LocalCalendarError::unknownZone(const std::string& zoneName) {
    return LocalCalendarError("The time zone \"" + zoneName + "\" is not known on this system.");
}

}  // namespace orvane
