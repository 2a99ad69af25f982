/*
 * Shortens gold amounts and hourly rates through one shared helper, so both scale and round alike
 * and differ only in the suffixes they pass in.
 */
#include "kit/GPFormatter.h"

#include <fmt/format.h>

namespace orvane {
namespace {

struct Units {
    const char* millions;
    const char* thousands;
    const char* units;
};

std::string format(std::int64_t n, const Units& units) {
    // Unsigned negation keeps the most negative value well defined.
    const std::uint64_t magnitude =
        n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const auto value = static_cast<double>(n);
    // Thresholds test the magnitude while the signed value is printed, so losses shorten like
    // gains: -2,300 becomes "-2K gp" and 1,234,567 becomes "1.2M gp".
    if (magnitude >= 1'000'000) {
        return fmt::format("{:.1f}{}", value / 1'000'000.0, units.millions);
    }
    if (magnitude >= 1'000) {
        return fmt::format("{:.0f}{}", value / 1'000.0, units.thousands);
    }
    return fmt::format("{}{}", n, units.units);
}

}  // namespace

std::string GPFormatter::string(std::int64_t amount) { return format(amount, {"M gp", "K gp", " gp"}); }

std::string GPFormatter::gpPerHour(std::int64_t rate) { return format(rate, {"M/hr", "K/hr", "/hr"}); }

}  // namespace orvane
