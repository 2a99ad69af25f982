#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/DerivedEventWrites.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "ingest/DinkConnectionController.h"
#include "ingest/DinkIngestHandler.h"
#include "ingest/EventMediaStore.h"
#include "ingest/LoopbackTokenStore.h"
#include "ingest/PollingScheduler.h"
#include "ingest/RuneLiteJournalConnectionController.h"
#include "model/captures/CapturesModel.h"
#include "model/companion/CompanionModel.h"
#include "model/context/ModelContext.h"
#include "model/facts/FactsModel.h"
#include "model/ingest/IngestDeliveryGate.h"
#include "model/ingest/IngestSettingsModel.h"
#include "model/ingest/IngestTally.h"
#include "model/ingest/UnknownNamesModel.h"
#include "model/mistakes/MistakesModel.h"
#include "model/notifications/NotificationsModel.h"
#include "model/profiles/ProfilesModel.h"
#include "records/events/PlayerEventSource.h"

namespace orvane {

// The plug-in integrations and the road of every received payload: the
// listener and the journal watcher, storing each event and routing it by
// type to the sub-models that read it.
class IngestModel {
public:
    struct Connections {
        std::shared_ptr<LoopbackTokenStore> tokenStore;
        DinkConnectionController::ListenerFactory listenerFactory;
        // The user's home folder (the companion journal lives under it).
        std::filesystem::path homeDirectory;
        std::shared_ptr<PollingScheduler> pollingScheduler;
        // Screenshots go under it; nothing means the default data folder.
        std::optional<std::filesystem::path> dataDirectory;
    };
    struct Readers {
        const ProfilesModel& profiles;
        CompanionModel& companion;
        FactsModel& facts;
        CapturesModel& captures;
        UnknownNamesModel& unknownNames;
        NotificationsModel& notifications;
        MistakesModel& mistakes;
        // Brings the attempt trends up to date for the attempts a companion post touched.
        std::function<Task<void>(std::vector<std::string>)> refreshAttempts;
        // Reloads the attempt trends of every encounter, when those are unknown.
        std::function<Task<void>()> reloadAttemptTrends;
        // After a post's events were stored and published, before it is
        // answered: what reads across the whole record catches up.
        std::function<Task<void>()> afterEventsStored;
    };

    IngestModel(ModelContext& context, Connections connections, Readers readers);
    // Answers every waiting payload as failed before the listener stops.
    ~IngestModel();
    IngestModel(const IngestModel&) = delete;
    IngestModel& operator=(const IngestModel&) = delete;

    Published<bool> hasReceivedFirstDinkEvent{false};
    Published<bool> showsFirstDinkEventCelebration{false};
    // Why the last Orvane Connect post was refused; cleared by the next one
    // accepted. Kept apart from `companionIssue`, which the pages show as
    // their own failures.
    Published<std::optional<std::string>> connectPostIssue;

    DinkConnectionController& dinkConnection() { return *dinkConnection_; }
    RuneLiteJournalConnectionController& runeLiteJournalConnection() { return *journalConnection_; }
    IngestSettingsModel& settings() { return settings_; }
    const IngestSettingsModel& settings() const { return settings_; }
    const std::optional<EventMediaStore>& eventMediaStore() const { return eventMediaStore_; }

    // Starts the listener and the journal watcher once.
    void startIntegrationsIfNeeded();

    // The road of one received payload: companion filter, batch split, each
    // event stored on the worker and routed by type, source extras, then
    // what the stored events touched published (the newest 300 events, and
    // for the active profile its sessions, loot, deaths, personal bests and
    // facts as the events imply). `stored` once every event of the payload
    // is kept (or the user's switches dropped it); `failed` when any was lost.
    // Never throws; failures land in `companionIssue`.
    Task<IngestDelivery> ingestEvent(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                     std::optional<std::string> screenshotData);
    // `ingestEvent`, adding what became of each record to `tally` when one is
    // given; with a store claim, nothing is stored (`failed`) once it is lost.
    Task<IngestDelivery> ingestEventCounting(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                             std::optional<std::string> screenshotData, IngestTally* tally,
                                             std::shared_ptr<IngestStoreClaim> storeClaim = nullptr);
    // One line of an import stored and routed as `ingestEventCounting` does,
    // what it stored added to `pending` instead of published: an import
    // publishes its records in batches (`publishImported`), so the screens
    // on show are brought up to date a few times a second rather than once
    // per record.
    Task<IngestDelivery> storeImported(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                       IngestTally& tally, std::vector<IngestedEvent>& pending);
    // Lines of a journal import stored in order as one `storeImported` call
    // per line would store them, counted into `tally` and kept in `pending`
    // alike, but their events in one store transaction and their captures in
    // another. Should the transaction fail as a whole, the lines are stored
    // again one by one, so only a record that fails on its own is lost (and
    // counted, its reason in `companionIssue`).
    Task<void> storeImportedJournalLines(std::vector<std::string> lines, Instant receivedAt, IngestTally& tally,
                                         std::vector<IngestedEvent>& pending);
    // Publishes what `storeImported` kept, in order, and lets what reads
    // across the whole record catch up; `pending` is emptied.
    Task<void> publishImported(std::vector<IngestedEvent>& pending);
    // After the last line of an import: what it left to read once.
    Task<void> finishImport();
    // Keeps a Dink screenshot as `<data folder>/EventMedia/<event id>.png`;
    // throws the media store's error.
    void saveEventScreenshot(const std::string& eventID, std::string_view data);

private:
    // What a Dink post's own worker job did: took its store claim, stored
    // the event and read what its outcome alone cannot fold, so the post
    // then needs the main thread once.
    struct StoredDinkPost {
        std::optional<IngestedEvent> outcome;
        std::optional<std::string> failure;
        bool missedDeadline = false;
        std::optional<CompanionModel::TouchedLists> touchedLists;
        // What the event derives, worked out on the worker for the lists it touched.
        std::vector<DerivedEventWrites> derived;
        // Why its screenshot was not kept (the event is).
        std::optional<std::string> screenshotFailure;
    };
    // Where the worker job keeps a Dink screenshot, and whether it does.
    struct ScreenshotKeeping {
        std::shared_ptr<const std::atomic<bool>> isOn;
        std::optional<std::filesystem::path> dataDirectory;
    };
    // Any thread: the worker job itself, which holds nothing of the model.
    static StoredDinkPost storeDinkPost(PlayerDatabase& database, OwnWriteLedger& ledger,
                                        const CompanionModel::TouchedReader& readTouched, IngestStoreClaim* claim,
                                        const DinkIngestPayload& payload, const ScreenshotKeeping& screenshots,
                                        Instant receivedAt);
    ScreenshotKeeping screenshotKeeping() const { return {keepsDinkScreenshots_, dataDirectory_}; }
    Task<void> routeStoredEvent(RawPlayerEvent event);
    // False after a failed read, its text in `companionIssue`; `read` is what
    // the post's worker job already read of the lists it touched, and
    // `derived` (one per event, or none) what it derived of each.
    Task<bool> publishStoredEvents(std::vector<IngestedEvent> events, bool importing,
                                   std::optional<CompanionModel::TouchedLists> read = std::nullopt,
                                   std::vector<DerivedEventWrites> derived = {});
    // The main thread's part of a Dink post after its worker job: routing,
    // screenshot, first-event note, publishing and what follows it.
    Task<IngestDelivery> finishDinkPost(std::shared_ptr<PlayerDatabase> database, StoredDinkPost post);
    // `ingestEventCounting` up to publishing: what the store kept is added to
    // `stored`, and `publish` says whether the caller publishes it (not after
    // a failure, a dropped payload or a screenshot that could not be kept).
    Task<IngestDelivery> storePayload(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                      std::optional<std::string> screenshotData, IngestTally* tally,
                                      std::vector<IngestedEvent>& stored, bool& publish,
                                      std::shared_ptr<IngestStoreClaim> storeClaim);
    Task<void> noteFirstDinkEventIfNeeded(std::shared_ptr<PlayerDatabase> database, RawPlayerEvent event);
    void deliverPayload(PlayerEventSource source, DinkIngestPayload payload,
                        std::shared_ptr<IngestDeliveryGate::Slot> slot);
    // The listener's thread: a Dink payload goes straight to the worker,
    // whose job hands its outcome to the main thread.
    void deliverDinkPost(std::shared_ptr<PlayerDatabase> database, CompanionModel::TouchedReader readTouched,
                         DinkIngestPayload payload, std::shared_ptr<IngestDeliveryGate::Slot> slot);
    // The listener's side: hands the payload to the main thread, which
    // answers once it is stored.
    DinkIngestHandler answeringHandler(PlayerEventSource source);
    // Starts the journal watcher where the store says the last run stopped.
    Task<void> startJournalWatcher();
    // Stores the lines one after another, in order, and says how many were kept.
    Task<void> ingestJournalLines(std::vector<std::string> lines, RuneLiteJournalConnectionController::BatchDone done);
    // Keeps the newest journal position in the store, one write at a time.
    void keepJournalPosition(const JournalReadPosition& position);
    Task<void> saveJournalPositions();

    ModelContext& context_;
    Readers readers_;
    std::optional<std::filesystem::path> dataDirectory_;
    std::unique_ptr<DinkConnectionController> dinkConnection_;
    std::unique_ptr<RuneLiteJournalConnectionController> journalConnection_;
    IngestSettingsModel settings_;
    std::optional<EventMediaStore> eventMediaStore_;
    // The media switch as the worker reads it, kept in step on the main thread.
    std::shared_ptr<std::atomic<bool>> keepsDinkScreenshots_ =
        std::make_shared<std::atomic<bool>>(settings_.isDinkEventMediaEnabled());
    SignalConnection mirrorsMediaSwitch_ =
        settings_.isDinkEventMediaEnabled.observe([flag = keepsDinkScreenshots_](const bool& on) { flag->store(on); });
    bool didStartIntegrations_ = false;
    std::optional<JournalReadPosition> unsavedJournalPosition_;
    bool isSavingJournalPosition_ = false;
    std::shared_ptr<IngestDeliveryGate> deliveryGate_ = std::make_shared<IngestDeliveryGate>();
    // Payloads posted to the main thread hold this weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
