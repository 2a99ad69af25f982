#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "events/UnmatchedRSNSummary.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/captures/CapturesModel.h"
#include "model/companion/CompanionModel.h"
#include "model/context/ModelContext.h"
#include "model/profiles/ProfilesModel.h"

namespace orvane {

// Dink events whose player name matches no profile: their figures, the names
// the player chose to ignore, and making a profile of a name.
class UnknownNamesModel {
public:
    UnknownNamesModel(ModelContext& context, ProfilesModel& profiles, CompanionModel& companion,
                      CapturesModel& captures, std::function<void()> figuresChanged)
        : context_(context),
          profiles_(profiles),
          companion_(companion),
          captures_(captures),
          figuresChanged_(std::move(figuresChanged)) {}
    UnknownNamesModel(const UnknownNamesModel&) = delete;
    UnknownNamesModel& operator=(const UnknownNamesModel&) = delete;

    Published<std::int64_t> unmatchedRSNEventCount{0};
    Published<std::vector<UnmatchedRSNSummary>> recentUnknownRSNs;

    const std::set<std::string>& ignoredRSNs() const { return ignoredRSNs_; }
    // The stored ignore list; anything but a JSON array of strings is ignored.
    void applyStoredIgnoreList(const std::string& text);

    // The count without the ignored names and the 8 newest names less the
    // ignored ones; a failure lands in `companionIssue`.
    Task<void> reloadStats(std::shared_ptr<PlayerDatabase> database);
    // Normalised, stored as a sorted JSON array.
    Task<void> ignore(std::string rsn);
    // Creates a profile named after the trimmed name and gives it that
    // name's stored events (with what they imply).
    Task<void> createProfileFor(std::string rsn);

private:
    ModelContext& context_;
    ProfilesModel& profiles_;
    CompanionModel& companion_;
    CapturesModel& captures_;
    std::function<void()> figuresChanged_;
    std::set<std::string> ignoredRSNs_;
};

}  // namespace orvane
