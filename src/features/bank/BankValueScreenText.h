#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/bank/BankSnapshotDelta.h"
#include "records/captures/BankSnapshot.h"

namespace orvane {

// The change line of the bank value card: its text and whether it is a loss
// (amber) rather than a gain or no change (moss).
struct BankDeltaLine {
    std::string text;
    bool isLoss = false;

    friend bool operator==(const BankDeltaLine&, const BankDeltaLine&) = default;
};

// The texts of the bank value and holdings screens. Numbers are plain
// digits; the capture time comes formatted from the caller's locale.
class BankValueScreenText {
public:
    // "+250K gp vs previous (+25.0%)"; losses with U+2212 in both places.
    static BankDeltaLine deltaLine(const BankSnapshotDelta& delta);
    // "<time> · 12 items · fully priced" or "… · partial · 3 unpriced".
    static std::string valueMetaLine(const BankSnapshot& snapshot, const std::string& capturedAtText);
    // "<time> · 12 items · 1.2M gp", with " · partial · 3 unpriced" only
    // when something is unpriced; never "fully priced".
    static std::string holdingsMetaLine(const BankSnapshot& snapshot, const std::string& capturedAtText);
    // Quantity changes with the ASCII hyphen: "-3", "+0", "+12".
    static std::string moverQuantityText(std::int64_t quantityDelta);
    // Value changes with U+2212: "−1K gp", "+0 gp".
    static std::string moverValueText(std::int64_t valueDeltaGP);
    // "Showing top 80 of 81. Narrow search to dig deeper." once more priced
    // rows match than are drawn; `groupedCount` is the count as the locale writes it.
    static std::optional<std::string> pricedOverflowNote(std::size_t pricedCount, const std::string& groupedCount);

    BankValueScreenText() = delete;
};

}  // namespace orvane
