/*
 * Fills the death notice's sentence with the location, or a fixed phrase without one.
 */
#include "model/notifications/DeathNotice.h"

namespace orvane {

std::string DeathNotice::body(const std::optional<std::string>& location) {
    return "You died at " + location.value_or("an unknown location") + ". Orvane RS has your grave assistant ready.";
}

}  // namespace orvane
