#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/Published.h"
#include "records/export/PlayerDataExportEnvelope.h"

namespace orvane {

// The Settings page's own state for the player data panel: the status line
// of its file operations and a decoded file waiting for confirmation (the
// import sheet is open exactly while one is present). Lives with the page.
struct PlayerDataPageState {
    Published<std::optional<std::string>> exportMessage;
    // Shared with the sheet, never copied: a record can hold 100,000 facts.
    Published<std::shared_ptr<const PlayerDataExportEnvelope>> importEnvelope;
};

}  // namespace orvane
