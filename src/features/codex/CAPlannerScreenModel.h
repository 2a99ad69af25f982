#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/codex/CAPlannerModel.h"
#include "features/codex/CAPlannerScreenInput.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/content/GameSearchResult.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

// What the planner screen reads of the application model and asks of it.
// Main thread only; the operations never throw.
class CAPlannerScreenModel {
public:
    virtual ~CAPlannerScreenModel() = default;

    // The filters and search text shared by every place showing the planner.
    virtual CAPlannerModel& planner() = 0;
    virtual CAPlannerScreenInput input() const = 0;
    // The model's note on the last write (a failure, or a cleared mark waiting for review).
    virtual std::optional<std::string> companionIssue() const = 0;
    // The note on the player's last completion change here (not a failure).
    virtual std::optional<std::string> completionNotice() const { return std::nullopt; }
    // The content pack's full-text search; no hits without a pack or on failure.
    virtual Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) = 0;
    // Flips the task's manual completion and reloads the completion maps.
    virtual Task<void> toggleCompleted(std::string taskID) = 0;
    // The wiki page a screen asked the viewer to show.
    virtual Published<std::optional<WikiPageRequest>>& wikiPageRequest() = 0;
    // Announced after anything `input` or `companionIssue` reads changed.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
