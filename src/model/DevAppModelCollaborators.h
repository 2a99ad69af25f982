#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/BundledResources.h"
#include "foundation/Clock.h"
#include "foundation/Executor.h"
#include "foundation/HTTPTransport.h"
#include "foundation/HiscoresRetrySleeper.h"
#include "foundation/Instant.h"
#include "foundation/UserDefaults.h"
#include "ingest/DinkConnectionController.h"
#include "ingest/LoopbackTokenStore.h"
#include "ingest/PollingScheduler.h"
#include "platform/DesktopNotifier.h"
#include "platform/TimerNotificationScheduling.h"
#include "platform/WakeTimer.h"
#include "storage/content/GameDatabase.h"
#include "storage/player/MistakeDerivation.h"
#include "storage/player/PlayerDatabase.h"

namespace orvane {

// Everything the application model works with from outside, each behind an
// interface so tests can pass fakes. `production` builds the real ones.
struct DevAppModelCollaborators {
    // Opens the content pack at a path, checking its schema version; throws
    // GameDatabaseError when the pack is refused.
    using GameDatabaseOpener =
        std::function<std::shared_ptr<GameDatabase>(const std::filesystem::path&, std::string_view)>;
    // Opens (backs up and migrates) the player store; throws when it cannot.
    using PlayerDatabaseOpener = std::function<std::shared_ptr<PlayerDatabase>(Instant now)>;

    // Both executors must outlive the model: `main` runs all model state
    // changes, `worker` the store and content reads.
    Executor* mainExecutor = nullptr;
    Executor* workerExecutor = nullptr;

    std::shared_ptr<Clock> clock;
    std::shared_ptr<BundledResources> resources;
    std::shared_ptr<UserDefaults> userDefaults;
    std::shared_ptr<HTTPTransport> httpTransport;
    std::shared_ptr<HiscoresRetrySleeper> retrySleeper;
    std::shared_ptr<TimerNotificationScheduling> notificationScheduler;
    GameDatabaseOpener openGameDatabase;
    PlayerDatabaseOpener openPlayerDatabase;
    std::shared_ptr<LoopbackTokenStore> tokenStore;
    DinkConnectionController::ListenerFactory listenerFactory;
    std::shared_ptr<PollingScheduler> pollingScheduler;
    // Repeats the minute-by-minute "last active" note. Without it nothing is
    // restored at start-up: the notices would reach no desktop.
    std::shared_ptr<PollingScheduler> activityScheduler;
    // Repeats the look for a session the player has left: without it a
    // session stays open, and "in progress", until the next event.
    std::shared_ptr<PollingScheduler> sessionScheduler;
    // Finds mistakes in stored fights and drills; nothing means the shipped detectors.
    std::shared_ptr<const MistakeDerivation> mistakeDerivation;

    // The user's home folder (the companion journal lives under it).
    std::filesystem::path homeDirectory;
    // The application data folder; nothing means the default one.
    std::optional<std::filesystem::path> dataDirectory;
    std::string appVersion;
    // Scheme and host of the hiscores service; replaced only by tests.
    std::string hiscoresBaseURL;
    // Root of the prices service; empty means the build's setting.
    std::string pricesServiceRoot;

    // The desktop's notification service and a wake timer on `main`.
    struct DesktopNotifications {
        std::shared_ptr<DesktopNotifier> notifier;
        std::shared_ptr<WakeTimer> wakeTimer;
    };

    // The real collaborators: the bundled game.db, player.db in the data
    // folder (or `dataDirectory`), libcurl, the Secret Service token store,
    // the loopback HTTP server, the wall clock and the user defaults file.
    // `pollingScheduler` repeats on `main`. Notifications go to `desktop`
    // through a `TimerNotificationController`; without one (headless runs,
    // tools) nothing is shown.
    static DevAppModelCollaborators production(Executor& main, Executor& worker,
                                               std::optional<std::filesystem::path> dataDirectory = std::nullopt,
                                               std::optional<DesktopNotifications> desktop = std::nullopt);
};

}  // namespace orvane
