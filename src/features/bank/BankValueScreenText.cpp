/*
 * Builds the finished strings, and the loss flag, that the bank value and holdings screens show.
 * The functions are static and keep no state, so each result depends on its arguments alone.
 * Signed GP amounts pass through one helper, which gives the change line and the mover values the
 * same sign rule. The two meta lines share a layout but treat a fully priced capture differently.
 */
#include "features/bank/BankValueScreenText.h"

#include <cmath>
#include <cstdio>

#include "features/bank/BankHoldingsListing.h"
#include "kit/GPFormatter.h"

namespace orvane {
namespace {

constexpr const char* kBankMinusSign = "\u2212";
constexpr const char* kBankMetaSeparator = " \u00b7 ";

// The magnitude of an amount without overflowing at the lowest value.
std::int64_t bankMagnitude(std::int64_t value) {
    // Negating the lowest value would overflow, so it maps to the highest one, a magnitude one too
    // small: -9223372036854775808 gives 9223372036854775807.
    if (value == INT64_MIN) {
        return INT64_MAX;
    }
    return value < 0 ? -value : value;
}

std::string bankSignedGP(std::int64_t value) {
    // The sign is written here and the formatter gets only the magnitude, so no second minus can
    // appear. Zero takes the plus.
    return std::string(value < 0 ? kBankMinusSign : "+") + GPFormatter::string(bankMagnitude(value));
}

}  // namespace

BankDeltaLine BankValueScreenText::deltaLine(const BankSnapshotDelta& delta) {
    std::string text = bankSignedGP(delta.absoluteGP) + " vs previous";
    if (delta.percent) {
        char buffer[64];
        // The sign is added separately, hence the absolute value. The percent is printed unscaled,
        // so 25.0 reads "25.0" and 0.25 would read "0.2" or "0.3".
        std::snprintf(buffer, sizeof buffer, "%.1f", std::fabs(*delta.percent));
        text += std::string(" (") + (*delta.percent < 0 ? kBankMinusSign : "+") + buffer + "%)";
    }
    // The flag follows the GP change, not the percent, so it is also right when there is no
    // percent. A change of 0 is no loss.
    return {std::move(text), delta.absoluteGP < 0};
}

std::string BankValueScreenText::valueMetaLine(const BankSnapshot& snapshot, const std::string& capturedAtText) {
    std::string line =
        capturedAtText + kBankMetaSeparator + std::to_string(snapshot.itemCount) + " items" + kBankMetaSeparator;
    // The line already ends in a separator here, so both endings append bare text.
    if (snapshot.unpricedItemCount < 1) {
        return line + "fully priced";
    }
    return line + "partial \u00b7 " + std::to_string(snapshot.unpricedItemCount) + " unpriced";
}

std::string BankValueScreenText::holdingsMetaLine(const BankSnapshot& snapshot, const std::string& capturedAtText) {
    std::string line = capturedAtText + kBankMetaSeparator + std::to_string(snapshot.itemCount) + " items" +
                       kBankMetaSeparator + GPFormatter::string(snapshot.totalGP);
    if (snapshot.unpricedItemCount >= 1) {
        // Brings its own separator, so a fully priced capture's line ends cleanly after the total.
        line += std::string(kBankMetaSeparator) + "partial \u00b7 " + std::to_string(snapshot.unpricedItemCount) +
                " unpriced";
    }
    return line;
}

std::string BankValueScreenText::moverQuantityText(std::int64_t quantityDelta) {
    // A negative number already carries its hyphen from to_string; only the plus has to be added.
    return quantityDelta < 0 ? std::to_string(quantityDelta) : "+" + std::to_string(quantityDelta);
}

std::string BankValueScreenText::moverValueText(std::int64_t valueDeltaGP) { return bankSignedGP(valueDeltaGP); }

std::optional<std::string> BankValueScreenText::pricedOverflowNote(std::size_t pricedCount,
                                                                   const std::string& groupedCount) {
    // Exactly the limit gives no note: with a limit of 80, 80 rows give nothing and 81 give the
    // text. Only `pricedCount` decides; `groupedCount` is just printed, so both must stand for the
    // same number.
    if (pricedCount <= BankHoldingsListing::pricedRowLimit) {
        return std::nullopt;
    }
    return "Showing top " + std::to_string(BankHoldingsListing::pricedRowLimit) + " of " + groupedCount +
           ". Narrow search to dig deeper.";
}

}  // namespace orvane
