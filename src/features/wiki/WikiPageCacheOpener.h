#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "features/wiki/WikiPageCache.h"
#include "foundation/Clock.h"
#include "foundation/HTTPTransport.h"

namespace orvane {

// Finds the wiki page cache a process uses. Never a fixed name in a shared
// temporary folder, where another local user could plant pages.
class WikiPageCacheOpener {
public:
    struct Locations {
        // "WikiCache" in it is tried first.
        std::optional<std::filesystem::path> dataDirectory;
        // "WikiCache" in it next, made private (0700).
        std::optional<std::filesystem::path> cacheDirectory;
        // A fresh private folder in it last, removed with the cache.
        std::filesystem::path temporaryParent;

        // The data folder given, AppPaths' cache folder, and $XDG_RUNTIME_DIR
        // when set and absolute, else the system's temporary folder.
        static Locations standard(std::optional<std::filesystem::path> dataDirectory);
    };

    static constexpr const char* folderName = "WikiCache";

    // The first cache that opens, in the order of `Locations`. Each failure
    // is logged. Never throws: when even the temporary folder cannot be made,
    // the cache works in memory only and reports its disk failures per call.
    static std::shared_ptr<WikiPageCache> open(const Locations& locations, std::shared_ptr<HTTPTransport> transport,
                                               const std::string& appVersion, std::shared_ptr<Clock> clock);
};

}  // namespace orvane
