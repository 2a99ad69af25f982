// orvane-prices-tool latest ID... | tax PRICE [ITEM]
// Asks the live prices service for the latest quotes of some items, or shows
// the Grand Exchange tax of a price under the built-in rules (by hand only).
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/prices/GrandExchangeTax.h"
#include "features/prices/PricesClient.h"
#include "foundation/AppIdentity.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/CurlHTTPTransport.h"
#include "foundation/DatabaseDateCoding.h"
#include "foundation/SteadyClockHiscoresRetrySleeper.h"
#include "foundation/StrictInteger.h"

namespace {

constexpr const char* usageText =
    "Usage: orvane-prices-tool latest ID...\n"
    "       orvane-prices-tool tax PRICE [ITEM]\n"
    "\n"
    "latest  asks the prices service (uses the network) for the latest quotes of\n"
    "        the item ids (each at least 1) and prints one line per item\n"
    "tax     prints the Grand Exchange tax, proceeds and rules for a unit price,\n"
    "        optionally of one item id\n";

// A missing value becomes a dash, so a quote with no high price still prints its full line, as in
// "high - at -".
std::string optionalNumber(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string("-");
}

// Uses the same dash as optionalNumber when the service gave no time, since a quote's price and
// its time are separate optional fields.
std::string optionalTime(const std::optional<orvane::Instant>& value) {
    return value ? orvane::DatabaseDateCoding::string(*value) : std::string("-");
}

// Sends all ids in one fetchLatest call, then walks the caller's list and not the result, so lines
// come out in the order typed and an id given twice prints twice. An id without a quote gets its
// own line and the exit code stays 0; an exception thrown in the try block goes to stderr and
// gives 1.
int printLatest(const std::vector<std::int64_t>& ids) {
    using namespace orvane;
    const PricesClient client(kAppVersion, std::make_shared<CurlHTTPTransport>(),
                              std::make_shared<SteadyClockHiscoresRetrySleeper>());
    try {
        const auto result = client.fetchLatest(ids, std::chrono::system_clock::now());
        for (const auto id : ids) {
            const auto quote = result.quotes.find(id);
            if (quote == result.quotes.end()) {
                std::printf("%lld\tno quote\n", static_cast<long long>(id));
                continue;
            }
            // The casts match %lld on platforms where std::int64_t is long. The temporary strings
            // behind c_str() live until printf returns, so they need no names of their own.
            std::printf("%lld\thigh %s at %s\tlow %s at %s\n", static_cast<long long>(id),
                        optionalNumber(quote->second.high).c_str(), optionalTime(quote->second.highTime).c_str(),
                        optionalNumber(quote->second.low).c_str(), optionalTime(quote->second.lowTime).c_str());
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvane-prices-tool: %s\n", error.what());
        return 1;
    }
}

// Works without the network. Both figures are asked for with the same price and item, so tax and
// proceeds describe the same sale; an empty item means a price not tied to one item.
int printTax(std::int64_t price, std::optional<std::int64_t> item) {
    using orvane::GrandExchangeTax;
    std::printf("tax %lld\nproceeds %lld\n%s\n", static_cast<long long>(GrandExchangeTax::taxPerItem(price, item)),
                static_cast<long long>(GrandExchangeTax::proceedsAfterTax(price, item)),
                GrandExchangeTax::factsCaption().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvane;
    const CommandLineUsage usage(usageText);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is looked for in all arguments before the command is checked, so a help request after a
    // wrong command still shows the usage instead of a refusal.
    for (const auto& arg : args) {
        if (CommandLineUsage::asksForHelp(arg)) {
            return usage.showHelp();
        }
    }
    if (args.empty()) {
        return usage.refuse("missing command");
    }
    if (args[0] == "latest") {
        if (args.size() < 2) {
            return usage.refuse("latest needs at least one item id");
        }
        std::vector<std::int64_t> ids;
        // The whole list is checked before printLatest runs, so one bad id stops the command
        // before a request is sent: "latest 4151 0" is refused with "not an item id: 0".
        for (std::size_t i = 1; i < args.size(); ++i) {
            const auto id = StrictInteger::parse(args[i]);
            if (!id || *id < 1) {
                return usage.refuse("not an item id: " + args[i]);
            }
            ids.push_back(*id);
        }
        return printLatest(ids);
    }
    // The count is part of the condition, so "tax" with no price or with too many arguments falls
    // through to the same refusal as an unknown command.
    if (args[0] == "tax" && (args.size() == 2 || args.size() == 3)) {
        const auto price = StrictInteger::parse(args[1]);
        // Zero is a valid price, unlike an item id, which starts at 1.
        if (!price || *price < 0) {
            return usage.refuse("not a price: " + args[1]);
        }
        std::optional<std::int64_t> item;
        // Without a third argument item stays empty, which printTax accepts. A third argument that
        // fails to parse also leaves it empty, so the check below must refuse it here or it would
        // pass as "no item".
        if (args.size() == 3) {
            item = StrictInteger::parse(args[2]);
            if (!item || *item < 1) {
                return usage.refuse("not an item id: " + args[2]);
            }
        }
        return printTax(*price, item);
    }
    return usage.refuse("wrong arguments");
}
