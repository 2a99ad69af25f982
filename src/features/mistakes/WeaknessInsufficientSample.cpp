/*
 * Joins kind and scope, giving one kind different ids for different encounters.
 */
#include "features/mistakes/WeaknessInsufficientSample.h"

namespace orvane {

std::string WeaknessInsufficientSample::id() const { return kindID + "@" + encounterSlug.value_or("*"); }

}  // namespace orvane
