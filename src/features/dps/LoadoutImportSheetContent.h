#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/dps/LoadoutImportPreview.h"

namespace orvane {

// What the loadout import sheet shows and when its buttons work: idle,
// importing (both buttons off), or back to idle with the failure's text.
class LoadoutImportSheetContent {
public:
    static constexpr const char* title = "Import Loadout";
    static constexpr const char* explanation =
        "Preview what will be added to your active profile. Loadouts never include RSNs or bank data.";
    static constexpr const char* failureTitle = "Import failed";

    // "1 equipped slot", "8 equipped slots"; nothing below 1.
    static std::optional<std::string> countLine(std::int64_t equippedCount);

    explicit LoadoutImportSheetContent(bool hasProfile) : hasProfile_(hasProfile) {}

    bool importing() const { return importing_; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    bool cancelEnabled() const { return !importing_; }
    bool commitEnabled() const { return !importing_ && hasProfile_; }
    void setHasProfile(bool hasProfile) { hasProfile_ = hasProfile; }

    // False when a commit cannot start; otherwise the banner goes first.
    bool beginCommit();
    // True when the sheet closes: the import needed no message.
    bool finishCommit(std::optional<std::string> failure);

private:
    bool hasProfile_;
    bool importing_ = false;
    std::optional<std::string> errorMessage_;
};

}  // namespace orvane
