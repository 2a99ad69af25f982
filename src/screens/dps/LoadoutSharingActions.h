#pragma once

#include <optional>
#include <string>

#include "features/dps/LoadoutImportFile.h"

namespace orvane {

class ExportDialogs;

// The loadout file's two dialogs and their file work.
class LoadoutSharingActions {
public:
    // Nothing when the player cancels; otherwise the decoded file or why it
    // was refused. A file over the size limit is refused before it is read.
    static std::optional<LoadoutImportFile::Outcome> pickImportFile(ExportDialogs& dialogs);

    // Offers the file name in a save dialog and writes the bytes atomically,
    // so a failed write leaves an earlier file whole. The write error's
    // description when it failed; nothing when written or cancelled.
    static std::optional<std::string> exportFile(const std::string& bytes, const std::string& suggestedFileName,
                                                 ExportDialogs& dialogs);
};

}  // namespace orvane
