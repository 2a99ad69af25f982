/*
 * Gives each table order its raw text and its menu label, and reads the raw text back by comparing
 * against rawValue. Unknown text gives nothing, leaving the choice of a default to the caller.
 */
#include "features/bank/BankHoldingsSort.h"

namespace orvane {

std::string_view rawValue(BankHoldingsSort sort) {
    switch (sort) {
        case BankHoldingsSort::valueDesc:
            return "valueDesc";
        case BankHoldingsSort::name:
            return "name";
        case BankHoldingsSort::quantity:
            return "quantity";
        case BankHoldingsSort::unitPrice:
            return "unitPrice";
    }
    return "valueDesc";
}

std::string_view label(BankHoldingsSort sort) {
    switch (sort) {
        case BankHoldingsSort::valueDesc:
            return "Value";
        case BankHoldingsSort::name:
            return "Name";
        case BankHoldingsSort::quantity:
            return "Qty";
        case BankHoldingsSort::unitPrice:
            return "Unit";
    }
    return "Value";
}

std::optional<BankHoldingsSort> bankHoldingsSortFromRaw(std::string_view raw) {
    // A new order must be added here as well as to the switches, or its raw text will not be read
    // back.
    for (auto sort : {BankHoldingsSort::valueDesc, BankHoldingsSort::name, BankHoldingsSort::quantity,
                      BankHoldingsSort::unitPrice}) {
        if (rawValue(sort) == raw) {
            return sort;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
