/*
 * Compares two priced captures item by item and orders the rows of the holdings table. movers
 * indexes both line lists by item id, walks the union of the ids and turns each quantity change
 * into a signed quantity and value; sort rearranges rows by the chosen key. Both use stable sorts,
 * so the order before sorting decides between equal entries: ids for movers, the caller's order
 * for rows.
 */
#include "features/bank/BankHoldingsDiff.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "foundation/LocalizedNameOrder.h"

namespace orvane {

std::vector<BankHoldingMover> BankHoldingsDiff::movers(const std::vector<BankPricedLine>& older,
                                                       const std::vector<BankPricedLine>& newer,
                                                       const std::map<std::int64_t, std::string>& names) {
    std::map<std::int64_t, const BankPricedLine*> olderByID;
    std::map<std::int64_t, const BankPricedLine*> newerByID;
    // The ordered set visits ids ascending, which is what leaves movers of equal value in id order
    // after the stable sort.
    std::set<std::int64_t> ids;
    for (const auto& line : older) {
        // emplace keeps the first line of a repeated id. The pointers refer into older and newer,
        // so both must stay unchanged while the maps are used.
        olderByID.emplace(line.itemID, &line);
        ids.insert(line.itemID);
    }
    for (const auto& line : newer) {
        newerByID.emplace(line.itemID, &line);
        ids.insert(line.itemID);
    }

    std::vector<BankHoldingMover> result;
    for (const std::int64_t id : ids) {
        const auto olderIt = olderByID.find(id);
        const auto newerIt = newerByID.find(id);
        const BankPricedLine* was = olderIt == olderByID.end() ? nullptr : olderIt->second;
        const BankPricedLine* now = newerIt == newerByID.end() ? nullptr : newerIt->second;
        const auto nameIt = names.find(id);
        std::string name = nameIt != names.end() ? nameIt->second : "Item " + std::to_string(id);

        // An id in the set came from at least one of the lists, so was and now are not both null.
        if (was == nullptr) {
            // Without a price the mover is still listed, with a value change of 0.
            result.push_back({id, std::move(name), now->quantity, now->unitPriceGP.value_or(0) * now->quantity,
                              BankHoldingMoverKind::added});
        } else if (now == nullptr) {
            result.push_back({id, std::move(name), -was->quantity, -(was->unitPriceGP.value_or(0) * was->quantity),
                              BankHoldingMoverKind::removed});
        } else {
            const std::int64_t delta = now->quantity - was->quantity;
            // A pure price change is no mover: 10 held before and after is skipped even if the
            // unit price doubled.
            if (delta == 0) {
                continue;
            }
            // The newer price when there is one: an unpriced newer line still
            // shows what the change was worth at the last known price.
            const std::int64_t unit = now->unitPriceGP ? *now->unitPriceGP : was->unitPriceGP.value_or(0);
            // From 10 to 4 at a unit price of 50, delta is -6 and the value change -300, marked
            // lost.
            result.push_back({id, std::move(name), delta, unit * delta,
                              delta > 0 ? BankHoldingMoverKind::gained : BankHoldingMoverKind::lost});
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const BankHoldingMover& a, const BankHoldingMover& b) {
        // Magnitudes are compared, so a loss of 300 comes ahead of a gain of 200.
        return std::llabs(a.valueDeltaGP) > std::llabs(b.valueDeltaGP);
    });
    return result;
}

std::vector<BankHoldingRow> BankHoldingsDiff::sort(std::vector<BankHoldingRow> rows, BankHoldingsSort by,
                                                   const std::optional<std::string>& localeName) {
    switch (by) {
        case BankHoldingsSort::valueDesc: {
            const LocalizedNameOrder order(localeName);
            std::stable_sort(rows.begin(), rows.end(), [&order](const BankHoldingRow& a, const BankHoldingRow& b) {
                // -1 stands for a missing line value, so unpriced rows fall below rows worth 0.
                const std::int64_t left = a.lineGP.value_or(-1);
                const std::int64_t right = b.lineGP.value_or(-1);
                if (left != right) {
                    return left > right;
                }
                return order.less(a.name, b.name);
            });
            break;
        }
        case BankHoldingsSort::name: {
            const LocalizedNameOrder order(localeName);
            std::stable_sort(rows.begin(), rows.end(), [&order](const BankHoldingRow& a, const BankHoldingRow& b) {
                return order.less(a.name, b.name);
            });
            break;
        }
        case BankHoldingsSort::quantity:
            std::stable_sort(rows.begin(), rows.end(),
                             [](const BankHoldingRow& a, const BankHoldingRow& b) { return a.quantity > b.quantity; });
            break;
        case BankHoldingsSort::unitPrice:
            std::stable_sort(rows.begin(), rows.end(), [](const BankHoldingRow& a, const BankHoldingRow& b) {
                return a.unitPriceGP.value_or(-1) > b.unitPriceGP.value_or(-1);
            });
            break;
    }
    return rows;
}

}  // namespace orvane
