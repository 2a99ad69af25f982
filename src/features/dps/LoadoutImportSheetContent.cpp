/*
 * Moves the sheet between idle and importing: a beginCommit that returns true must be followed by
 * finishCommit, which tells the caller whether to close.
 */
#include "features/dps/LoadoutImportSheetContent.h"

namespace orvane {

std::optional<std::string> LoadoutImportSheetContent::countLine(std::int64_t equippedCount) {
    if (equippedCount < 1) {
        return std::nullopt;
    }
    return std::to_string(equippedCount) + " equipped slot" + (equippedCount == 1 ? "" : "s");
}

bool LoadoutImportSheetContent::beginCommit() {
    if (!commitEnabled()) {
        return false;
    }
    importing_ = true;
    errorMessage_.reset();
    return true;
}

bool LoadoutImportSheetContent::finishCommit(std::optional<std::string> failure) {
    // Reset on success and failure alike, so after a failure the buttons work again.
    importing_ = false;
    if (!failure) {
        return true;
    }
    errorMessage_ = std::move(failure);
    return false;
}

}  // namespace orvane
