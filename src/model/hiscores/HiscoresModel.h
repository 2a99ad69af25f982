#pragma once

#include <functional>
#include <optional>
#include <string>

#include "features/hiscores/HiscoresClient.h"
#include "features/hiscores/HiscoresClientError.h"
#include "features/hiscores/HiscoresFetchNotice.h"
#include "features/hiscores/HiscoresRefreshPolicy.h"
#include "features/settings/ServiceReachability.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/hiscores/HiscoresRefreshTrigger.h"
#include "model/profiles/ProfilesModel.h"

namespace orvane {

// The hiscores fetch of the active profile's RSN: the debounce and the
// service's cool-down, saving the snapshot under the matching profile, and
// the service's reachability for diagnostics.
class HiscoresModel {
public:
    struct Hooks {
        // After a snapshot was saved: the profile's data is reloaded.
        std::function<Task<void>(std::string profileID)> afterSnapshotSaved;
        // The service's reachability changed.
        std::function<void()> reachabilityChanged;
        // The lookup activated or created a profile but then failed: the
        // store-change pass skips the lookup's own writes, so the record is
        // read again here.
        std::function<Task<void>()> afterFailedSave;
    };

    HiscoresModel(ModelContext& context, ProfilesModel& profiles, HiscoresClient client, Hooks hooks)
        : context_(context), profiles_(profiles), client_(std::move(client)), hooks_(std::move(hooks)) {}
    HiscoresModel(const HiscoresModel&) = delete;
    HiscoresModel& operator=(const HiscoresModel&) = delete;

    Published<bool> isFetchingHiscores{false};
    Published<std::optional<std::string>> fetchIssue;
    // The same failure with its attempt time and the moment a manual fetch
    // may start again; set and cleared with `fetchIssue`.
    Published<std::optional<HiscoresFetchNotice>> fetchNotice;

    const HiscoresClient& client() const { return client_; }
    const HiscoresRefreshPolicy& refreshPolicy() const { return refreshPolicy_; }
    const ServiceReachability& lastReachability() const { return lastReachability_; }

    // A manual fetch waits out the debounce and the service's cool-down,
    // reporting a refusal in `fetchIssue`.
    Task<void> fetch(HiscoresRefreshTrigger trigger);

private:
    void handleError(const HiscoresClientError& error, Instant requestedAt);
    void setIssue(std::optional<std::string> text, Instant attemptedAt,
                  std::optional<std::string> reason = std::nullopt, std::optional<Instant> retryAt = std::nullopt);

    ModelContext& context_;
    ProfilesModel& profiles_;
    HiscoresClient client_;
    Hooks hooks_;
    HiscoresRefreshPolicy refreshPolicy_ = HiscoresRefreshPolicy::standard;
    std::optional<Instant> lastRequestAt_;
    std::optional<Instant> cooldownUntil_;
    ServiceReachability lastReachability_;
};

}  // namespace orvane
