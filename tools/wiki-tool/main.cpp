// orvane-wiki-tool key URL | fetch URL --cache DIR [--title TITLE]
// Shows how the wiki viewer addresses a page, or loads one into a cache
// folder through the real network (by hand only).
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "features/wiki/WikiPageCache.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/AppIdentity.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/CurlHTTPTransport.h"
#include "foundation/SystemClock.h"

namespace {

constexpr const char* usageText =
    "Usage: orvane-wiki-tool key URL\n"
    "       orvane-wiki-tool fetch URL --cache DIR [--title TITLE]\n"
    "\n"
    "key    prints the page's normalised address and its cache key\n"
    "fetch  loads the page into the cache folder DIR (uses the network) and\n"
    "       prints its title, freshness and file\n";

}  // namespace

// Commands are matched by argument count and fixed position, so "fetch --cache DIR URL" matches
// neither branch and ends at the refusal on the last line.
int main(int argc, char** argv) {
    using namespace orvane;
    const CommandLineUsage usage(usageText);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Runs before any command is matched, so a help request wins wherever it stands, even in the
    // place of a title.
    for (const auto& arg : args) {
        if (CommandLineUsage::asksForHelp(arg)) {
            return usage.showHelp();
        }
    }
    if (args.size() == 2 && args[0] == "key") {
        if (!WikiSupport::isWikiPage(args[1])) {
            std::fprintf(stderr, "orvane-wiki-tool: not an OSRS Wiki page address\n");
            return 1;
        }
        std::printf("%s\n%s\n", WikiSupport::normalizedPageURL(args[1]).c_str(),
                    WikiSupport::cacheKey(args[1]).c_str());
        return 0;
    }
    // The size test comes first because args[2] must exist before it is read. Only 4 or 6
    // arguments pass: with 5, "--title" has no value and the call is refused.
    if (args.size() >= 4 && args[0] == "fetch" && args[2] == "--cache" &&
        (args.size() == 4 || (args.size() == 6 && args[4] == "--title"))) {
        // Covers building the cache as well as loading, so a standard exception from either
        // becomes one line on stderr and exit code 1.
        try {
            WikiPageCache cache(args[3], std::make_shared<CurlHTTPTransport>(), std::string(kAppVersion),
                                std::make_shared<SystemClock>());
            // Without --title the title passed is an empty string. The title goes before the
            // address, the reverse of the command line.
            const auto page = cache.loadPage(args.size() == 6 ? args[5] : "", args[1]);
            // Every state other than stale prints as "cached". The file path is rebuilt here from
            // the cache key, so it must stay in step with how WikiPageCache names its files.
            std::printf("%s\n%s\n%s\n", page.title.c_str(),
                        page.freshness.state == FreshnessState::stale ? "stale" : "cached",
                        (cache.directory() / (WikiSupport::cacheKey(args[1]) + ".html")).c_str());
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "orvane-wiki-tool: %s\n", error.what());
            return 1;
        }
    }
    return usage.refuse(args.empty() ? "missing command" : "wrong arguments");
}
