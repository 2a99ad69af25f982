/*
 * Fills the struct of collaborators with the real implementations and returns it. No database is
 * opened here: the struct only receives functions that open them when called. The executors are
 * stored as plain pointers, so the caller keeps ownership. The optional data directory reaches the
 * player store, the token store and the struct itself, so all three agree on it.
 */
#include "model/DevAppModelCollaborators.h"

#include "features/hiscores/HiscoresClient.h"
#include "foundation/AppIdentity.h"
#include "foundation/AppPaths.h"
#include "foundation/CurlHTTPTransport.h"
#include "foundation/LocatedBundledResources.h"
#include "foundation/SteadyClockHiscoresRetrySleeper.h"
#include "foundation/SystemClock.h"
#include "ingest/ExecutorPollingScheduler.h"
#include "platform/PreviewNotificationScheduler.h"
#include "platform/TimerNotificationController.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace orvane {

DevAppModelCollaborators DevAppModelCollaborators::production(Executor& main, Executor& worker,
                                                              std::optional<std::filesystem::path> dataDirectory,
                                                              std::optional<DesktopNotifications> desktop) {
    DevAppModelCollaborators collaborators;
    collaborators.mainExecutor = &main;
    collaborators.workerExecutor = &worker;
    collaborators.clock = std::make_shared<SystemClock>();
    collaborators.resources = std::make_shared<LocatedBundledResources>();
    collaborators.userDefaults = std::make_shared<UserDefaults>(UserDefaults::defaultFile());
    collaborators.httpTransport = std::make_shared<CurlHTTPTransport>();
    collaborators.retrySleeper = std::make_shared<SteadyClockHiscoresRetrySleeper>();
    // Both parts are required: a desktop with a notifier but no wake timer counts as none. In that
    // case activityScheduler stays null and the preview scheduler takes the notifications.
    if (desktop && desktop->notifier && desktop->wakeTimer) {
        collaborators.activityScheduler = std::make_shared<ExecutorPollingScheduler>(main);
        // Shares the model's clock, so both work from the same time. The calendar is a function,
        // so the system calendar is looked up whenever it is asked for and not fixed at start-up.
        collaborators.notificationScheduler = std::make_shared<TimerNotificationController>(
            TimerNotificationController::Dependencies{.notifier = desktop->notifier,
                                                      .wakeTimer = desktop->wakeTimer,
                                                      .clock = collaborators.clock,
                                                      .calendar = [] { return LocalCalendar::system(); },
                                                      .applicationID = kAppId,
                                                      .newNoticeID = nullptr});
    } else {
        collaborators.notificationScheduler = std::make_shared<PreviewNotificationScheduler>();
    }
    collaborators.openGameDatabase = [](const std::filesystem::path& path, std::string_view expectedSchemaVersion) {
        return std::make_shared<SQLiteGameDatabase>(path, expectedSchemaVersion);
    };
    // Captures its own copy of the directory, because the function outlives this call and the
    // parameter is moved away further down.
    collaborators.openPlayerDatabase = [dataDirectory](Instant now) -> std::shared_ptr<PlayerDatabase> {
        return SQLitePlayerDatabase::openDefault(now, dataDirectory);
    };
    const auto dataFolder = AppPaths::dataDirectory(dataDirectory);
    // Without a data folder the tokens can only live in the Secret Service
    // (never in a shared temporary folder).
    collaborators.tokenStore =
        dataFolder ? LoopbackTokenStore::systemDefault(*dataFolder) : LoopbackTokenStore::keyringOnly();
    collaborators.listenerFactory = DinkConnectionController::httpServerFactory();
    // A separate instance from the session and activity schedulers, though all of them work on the
    // main executor.
    collaborators.pollingScheduler = std::make_shared<ExecutorPollingScheduler>(main);
    collaborators.sessionScheduler = std::make_shared<ExecutorPollingScheduler>(main);
    // Without a known home folder the root stands in, so the path is not left empty.
    collaborators.homeDirectory = AppPaths::homeDirectory().value_or(std::filesystem::path("/"));
    // Has to stay below the player store opener and the data folder lookup, which both still read
    // the parameter.
    collaborators.dataDirectory = std::move(dataDirectory);
    collaborators.appVersion = kAppVersion;
    collaborators.hiscoresBaseURL = std::string(HiscoresClient::officialBaseURL);
    // mistakeDerivation and pricesServiceRoot are left unset, which the struct defines as the
    // shipped detectors and the build's setting.
    return collaborators;
}

}  // namespace orvane
