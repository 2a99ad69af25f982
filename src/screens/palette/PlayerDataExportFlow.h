#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "foundation/Instant.h"
#include "ui/ExportDialogs.h"

namespace orvane {

// Saves the player record export: produce the bytes, ask where, write them
// atomically; any failure shows "Export failed" with the error's text.
class PlayerDataExportFlow {
public:
    enum class Outcome { written, cancelled, failed };

    // `produce` yields the encoded export and throws on failure. When written,
    // `writtenBytes` (if given) receives the file's size.
    static Outcome run(const std::function<std::string(Instant)>& produce, Instant now, ExportDialogs& dialogs,
                       std::size_t* writtenBytes = nullptr);
};

}  // namespace orvane
