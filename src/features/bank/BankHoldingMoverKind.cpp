/*
 * Maps each kind of stack change to its raw word and back; the reverse lookup compares against
 * rawValue, so both directions share one spelling, and unknown text gives nothing.
 */
#include "features/bank/BankHoldingMoverKind.h"

namespace orvane {

std::string_view rawValue(BankHoldingMoverKind kind) {
    switch (kind) {
        case BankHoldingMoverKind::gained:
            return "gained";
        case BankHoldingMoverKind::lost:
            return "lost";
        case BankHoldingMoverKind::added:
            return "added";
        case BankHoldingMoverKind::removed:
            return "removed";
    }
    return "gained";
}

std::optional<BankHoldingMoverKind> bankHoldingMoverKindFromRaw(std::string_view raw) {
    // A kind missing from this list could be written but not read back.
    for (auto kind : {BankHoldingMoverKind::gained, BankHoldingMoverKind::lost, BankHoldingMoverKind::added,
                      BankHoldingMoverKind::removed}) {
        if (rawValue(kind) == raw) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
