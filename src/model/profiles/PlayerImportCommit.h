#pragma once

#include <string>
#include <vector>

#include "records/export/PlayerImportPlan.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// The last step of importing an export file: writes the chosen entries and
// says what happened. The caller reloads its profiles afterwards.
class PlayerImportCommit {
public:
    struct Result {
        std::string statusText;
        // Connection settings of the file that were left as they were.
        std::vector<std::string> skippedSettingKeys;

        friend bool operator==(const Result&, const Result&) = default;
    };

    // An empty list touches nothing ("No profiles selected."); otherwise all
    // plans are written in one transaction, so a failure leaves the store as it was.
    static Result commit(PlayerDatabase& database, const std::vector<PlayerImportPlan>& plans);

    // "Imported 1 profile." / "Imported 2 profiles."
    static std::string statusText(std::size_t count);
};

}  // namespace orvane
