#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "records/content/GameSearchResult.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

// Where the screens stand: what the screens set themselves, and the week in
// review's dismissal read at start-up and on a profile change.
class NavigationModel {
public:
    explicit NavigationModel(ModelContext& context) : context_(context) {}
    NavigationModel(const NavigationModel&) = delete;
    NavigationModel& operator=(const NavigationModel&) = delete;

    Published<bool> isCommandPalettePresented{false};
    Published<std::optional<GameSearchResult>> requestedCodexEntity;
    Published<std::optional<std::string>> focusedRoutineID;
    Published<std::optional<std::string>> dismissedDeathID;
    Published<std::optional<std::string>> weekInReviewDismissedWeekKey;
    // The wiki page a screen asked to show; the window presents the viewer while set.
    Published<std::optional<WikiPageRequest>> wikiPageRequest;

    // The current week's key when the profile dismissed it, else nothing.
    Task<void> loadWeekInReviewDismissal(std::shared_ptr<PlayerDatabase> database, std::string profileID);

private:
    ModelContext& context_;
};

}  // namespace orvane
