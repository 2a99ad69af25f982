/*
 * Builds an alert's id and its sentence for the player; the id keeps the exact threshold, since
 * close thresholds can read alike once formatted.
 */
#include "features/watchlist/WatchlistAlert.h"

#include "foundation/EnumText.h"
#include "kit/GPFormatter.h"

namespace orvane {

std::string WatchlistAlert::id() const {
    return std::to_string(itemID) + "-" + std::string(toString(direction)) + "-" + std::to_string(threshold);
}

std::string WatchlistAlert::message() const {
    return itemName + " is " + GPFormatter::string(observedPrice) + " (alert " + std::string(toString(direction)) +
           " " + GPFormatter::string(threshold) + ").";
}

}  // namespace orvane
