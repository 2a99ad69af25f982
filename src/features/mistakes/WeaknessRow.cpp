/*
 * A late-switch row over all encounters gets the id "late-switch@*".
 */
#include "features/mistakes/WeaknessRow.h"

namespace orvane {

std::string WeaknessRow::id() const { return kindID + "@" + encounterSlug.value_or("*"); }

}  // namespace orvane
