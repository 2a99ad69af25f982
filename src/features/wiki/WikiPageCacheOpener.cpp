/*
 * Turns a list of candidate folders into one cache object. `Locations::standard` gathers the
 * candidates and `open` walks them: when a constructor throws, the failure is logged and control
 * falls to the next place. The last fallback is an object that opens no folder when it is made.
 */
#include "features/wiki/WikiPageCacheOpener.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>

#include "foundation/AppLog.h"
#include "foundation/AppPaths.h"

namespace orvane {

namespace {

constexpr std::string_view openerLogCategory = "wiki";

// The mode is set even when the folder already existed, since `create_directories` leaves an
// existing folder's permissions alone. A failure throws, which sends `open` on to its next
// candidate.
void makePrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    if (::chmod(folder.c_str(), 0700) != 0) {
        throw std::filesystem::filesystem_error("cannot make the folder private", folder,
                                                std::error_code(errno, std::generic_category()));
    }
}

}  // namespace

WikiPageCacheOpener::Locations WikiPageCacheOpener::Locations::standard(
    std::optional<std::filesystem::path> dataDirectory) {
    Locations locations;
    locations.dataDirectory = std::move(dataDirectory);
    locations.cacheDirectory = AppPaths::cacheDirectory();
    // A relative or empty value is passed over, because it would resolve against the working
    // directory.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && std::filesystem::path(runtime).is_absolute()) {
        locations.temporaryParent = runtime;
    } else {
        // The `error_code` overload reports a missing temporary folder without throwing, so "/tmp"
        // can take its place.
        std::error_code error;
        locations.temporaryParent = std::filesystem::temp_directory_path(error);
        if (error) {
            locations.temporaryParent = "/tmp";
        }
    }
    return locations;
}

std::shared_ptr<WikiPageCache> WikiPageCacheOpener::open(const Locations& locations,
                                                         std::shared_ptr<HTTPTransport> transport,
                                                         const std::string& appVersion, std::shared_ptr<Clock> clock) {
    if (locations.dataDirectory) {
        try {
            // `transport` and `clock` are copied here, not moved, because the later attempts still
            // need them if this one throws.
            return std::make_shared<WikiPageCache>(*locations.dataDirectory / folderName, transport, appVersion, clock);
        } catch (const std::exception& error) {
            AppLog::warning(openerLogCategory, std::string("The wiki cache in the data folder is unusable: ") + error.what());
        }
    }
    if (locations.cacheDirectory) {
        try {
            makePrivateFolder(*locations.cacheDirectory);
            makePrivateFolder(*locations.cacheDirectory / folderName);
            return std::make_shared<WikiPageCache>(*locations.cacheDirectory / folderName, transport, appVersion,
                                                   clock);
        } catch (const std::exception& error) {
            AppLog::warning(openerLogCategory,
                            std::string("The wiki cache in the cache folder is unusable: ") + error.what());
        }
    }
    // `mkdtemp` replaces the six X's in place, so it needs a writable string, and `pattern` then
    // holds the real path. It creates the folder with mode 0700.
    std::string pattern = (locations.temporaryParent / "OrvaneRS-WikiCache-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        try {
            auto cache = std::make_shared<WikiPageCache>(pattern, transport, appVersion, clock);
            // Only this folder is marked for removal; a cache in the data or cache folder must
            // survive for the next run.
            cache->removeDirectoryOnDestruction();
            return cache;
        } catch (const std::exception& error) {
            AppLog::error(openerLogCategory, std::string("The temporary wiki cache is unusable: ") + error.what());
        }
    } else {
        AppLog::error(openerLogCategory, std::string("Cannot make a temporary wiki cache folder: ") + std::strerror(errno));
    }
    return WikiPageCache::unopened(pattern, std::move(transport), appVersion, std::move(clock));
}

}  // namespace orvane
