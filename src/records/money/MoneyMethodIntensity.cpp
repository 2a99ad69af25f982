/*
 * Turns an intensity into its display text, kept apart from the raw text: afk is shown as "AFK".
 */
#include "records/money/MoneyMethodIntensity.h"

namespace orvane {

std::string_view label(MoneyMethodIntensity intensity) {
    switch (intensity) {
        case MoneyMethodIntensity::afk:
            return "AFK";
        case MoneyMethodIntensity::low:
            return "Low";
        case MoneyMethodIntensity::high:
            return "High";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "";
}

}  // namespace orvane
