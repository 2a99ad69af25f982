#pragma once

#include <QObject>

#include <cstddef>
#include <functional>
#include <string>

#include "foundation/Instant.h"
#include "ui/ExportDialogs.h"

namespace orvane {

// Saves the player record export: produce the bytes, ask where, write them
// atomically; any failure shows "Export failed" with the error's text.
// Producing and writing run off the window's thread, so a large record
// never freezes it; only the save dialog runs on it.
class PlayerDataExportFlow {
public:
    enum class Outcome { written, cancelled, failed };

    // Yields the encoded export and throws on failure; runs off the window's thread.
    using Produce = std::function<std::string(Instant)>;
    // Runs `work` off the window's thread, then `done` on it.
    using Background = std::function<void(std::function<void()> work, std::function<void()> done)>;
    // The outcome and, when written, the file's size.
    using Finished = std::function<void(Outcome, std::size_t writtenBytes)>;

    // `dialogs` and `finished` are used only while `owner` lives.
    static void start(Produce produce, Instant now, ExportDialogs& dialogs, const Background& background,
                      QObject* owner, Finished finished);
};

}  // namespace orvane
