#include "model/ingest/IngestModel.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "events/ConnectPayloadFilter.h"
#include "events/EventPayload.h"
#include "events/PlayerEventDerivation.h"
#include "events/PlayerEventParser.h"
#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "ingest/PNGImageCheck.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

// How many events a companion payload holds before filtering: the events of a
// batch, else one; absent when it is not a readable, non-empty JSON object.
std::optional<std::int64_t> companionRecordCount(std::string_view payloadJSON) {
    const auto envelope = payload::readObject(payloadJSON);
    if (!envelope || envelope->empty()) {
        return std::nullopt;
    }
    const Json* events = payload::find(&*envelope, "events");
    if (events != nullptr && payload::isArrayOfObjects(*events)) {
        return static_cast<std::int64_t>(events->size());
    }
    return 1;
}

// The events of one companion journal line the user's switches let through,
// in order; the records dropped (or unreadable) counted into `tally`.
std::vector<std::string> journalEventTexts(const std::string& line, const ConnectCategoryPermissions& permissions,
                                           IngestTally& tally) {
    const auto count = companionRecordCount(line);
    auto filtered = ConnectPayloadFilter::filter(line, permissions);
    if (!filtered) {
        // Dropped by the user's switches, or unreadable (which they did not choose).
        (count ? tally.filtered : tally.failed) += count.value_or(1);
        return {};
    }
    auto events = PlayerEventParser::splitConnectBatch(*filtered);
    tally.filtered += std::max<std::int64_t>(0, count.value_or(1) - static_cast<std::int64_t>(events.size()));
    return events;
}

// What the stored events of `profileID` touch of its lists, and what each derives.
struct ProfileTouches {
    CompanionModel::EventTouches touches;
    std::vector<std::pair<RawPlayerEvent, DerivedEventWrites>> derived;
};

// `derived`, when it holds one entry per event, is what each already derived.
ProfileTouches touchesOf(const std::optional<std::string>& profileID, std::vector<IngestedEvent> events,
                         std::vector<DerivedEventWrites> derived = {}) {
    ProfileTouches made;
    auto& touches = made.touches;
    const bool wasDerived = derived.size() == events.size();
    for (std::size_t index = 0; index < events.size(); ++index) {
        auto& stored = events[index];
        if (!profileID || stored.event.profileID != profileID) {
            // Another player's event changes none of the active profile's lists.
            continue;
        }
        auto writes = wasDerived ? std::move(derived[index])
                                 : PlayerEventDerivation::derive(stored.event.type, stored.event.payloadJSON);
        touches.sessions = true;
        touches.loot = touches.loot || writes.loot.has_value();
        touches.deaths = touches.deaths || writes.death.has_value();
        // The store keeps a time only from a kill count that says it is the best.
        touches.personalBests = touches.personalBests ||
                                (writes.killCount && writes.killCount->isPersonalBest && writes.killCount->seconds);
        made.derived.emplace_back(stored.event, std::move(writes));
        touches.stored.push_back(std::move(stored));
    }
    return made;
}

}  // namespace

IngestModel::IngestModel(ModelContext& context, Connections connections, Readers readers)
    : context_(context),
      readers_(readers),
      dataDirectory_(std::move(connections.dataDirectory)),
      dinkConnection_(std::make_unique<DinkConnectionController>(
          std::move(connections.tokenStore), std::move(connections.listenerFactory), context.main, context.worker)),
      journalConnection_(std::make_unique<RuneLiteJournalConnectionController>(
          connections.homeDirectory, std::move(connections.pollingScheduler), &context.main)),
      settings_(context, *dinkConnection_) {}

IngestModel::~IngestModel() {
    // Answers payloads the listener's thread waits on, so stopping the
    // listener below never waits for this thread.
    deliveryGate_->close();
}

void IngestModel::startIntegrationsIfNeeded() {
    if (didStartIntegrations_) {
        return;
    }
    didStartIntegrations_ = true;
    try {
        eventMediaStore_.emplace(EventMediaStore::openDefault(dataDirectory_));
    } catch (const std::exception& error) {
        // Screenshots are then not kept; the ingest path tries again.
        AppLog::warning("Ingest", std::string("Screenshot folder unavailable: ") + error.what());
        eventMediaStore_.reset();
    }
    dinkConnection_->configure(settings_.dinkListenerPort(), settings_.isDinkListenerEnabled());
    // Each answer notes its arrival before it is sent.
    dinkConnection_->start(answeringHandler(PlayerEventSource::dink),
                           answeringHandler(PlayerEventSource::runeLiteConnect),
                           DinkConnectionController::ArrivalNoting::byHandler);
    startDetached(startJournalWatcher());
}

Task<void> IngestModel::startJournalWatcher() {
    std::optional<JournalReadPosition> resumeAt;
    const auto database = context_.playerDatabase;
    if (!database) {
        // Nothing read could be kept; the journal waits for a run with a store.
        AppLog::warning("Journal", "The companion journal is not read: no player database is open.");
        co_return;
    }
    {
        std::optional<std::string> failure;
        try {
            auto read = context_.onWorker(
                [database] { return database->settingValue(std::string(AppSettingsKey::companionJournalPosition)); });
            if (const auto text = co_await read) {
                resumeAt = JournalReadPosition::fromJSON(*text);
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            // The journal is then read from its start; the store skips what it holds.
            AppLog::warning("Journal", "The companion journal position could not be read: " + *failure);
        }
    }
    journalConnection_->start(
        [this, alive = std::weak_ptr(alive_)](std::vector<std::string> lines,
                                              RuneLiteJournalConnectionController::BatchDone done) {
            if (alive.lock()) {
                startDetached(ingestJournalLines(std::move(lines), std::move(done)));
            }
        },
        std::move(resumeAt), [this](const JournalReadPosition& position) { keepJournalPosition(position); });
}

Task<void> IngestModel::ingestJournalLines(std::vector<std::string> lines,
                                           RuneLiteJournalConnectionController::BatchDone done) {
    std::size_t kept = 0;
    // What the batch stored is published once at its end: a backlog of
    // thousands of lines would otherwise refresh the screens once per line.
    std::vector<IngestedEvent> stored;
    for (auto& line : lines) {
        // One line at a time keeps the file's order; each hop to the worker
        // lets a live post waiting on the main thread run in between.
        bool publish = false;
        auto store = storePayload(PlayerEventSource::runeLiteJournal, std::move(line), context_.now(), std::nullopt,
                                  nullptr, stored, publish, nullptr);
        if (co_await store == IngestDelivery::failed) {
            AppLog::warning("Journal", "A companion journal line could not be stored and is read again later: " +
                                           context_.companionIssue().value_or("no reason given"));
            break;
        }
        ++kept;
    }
    if (!stored.empty()) {
        // Facts that went backwards are read once for the batch, not per line.
        auto publish = publishStoredEvents(std::move(stored), true);
        co_await publish;
        auto finish = finishImport();
        co_await finish;
    }
    done(kept);
}

void IngestModel::keepJournalPosition(const JournalReadPosition& position) {
    unsavedJournalPosition_ = position;
    if (!isSavingJournalPosition_) {
        isSavingJournalPosition_ = true;
        startDetached(saveJournalPositions());
    }
}

Task<void> IngestModel::saveJournalPositions() {
    while (unsavedJournalPosition_ && context_.playerDatabase) {
        const auto database = context_.playerDatabase;
        auto text = unsavedJournalPosition_->toJSON();
        unsavedJournalPosition_.reset();
        std::optional<std::string> failure;
        try {
            // The position is no one's data on screen: the store-change pass skips it.
            auto write = context_.onWorker([database, ledger = context_.ownWrites, text = std::move(text)] {
                ModelContext::asOwnWrite(*ledger, *database, [&] {
                    database->setSettingValue(text, std::string(AppSettingsKey::companionJournalPosition));
                    return 0;
                });
            });
            co_await write;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            // Kept at the next batch; until then a restart reads some lines twice, which the store absorbs.
            AppLog::warning("Journal", "The companion journal position could not be kept: " + *failure);
        }
    }
    isSavingJournalPosition_ = false;
}

DinkIngestHandler IngestModel::answeringHandler(PlayerEventSource source) {
    // A Dink post needs nothing of the main thread before its store: it goes
    // to the worker at once, so it never waits behind a paint to begin.
    // (A companion post is filtered by the user's switches first, which live
    // on the main thread.)
    auto database = source == PlayerEventSource::dink ? context_.playerDatabase : nullptr;
    return [this, source, gate = deliveryGate_, database = std::move(database),
            readTouched = readers_.companion.touchedReader()](DinkIngestPayload payload, IngestReply reply) {
        auto slot = gate->open(std::move(reply));
        if (database) {
            deliverDinkPost(database, readTouched, std::move(payload), std::move(slot));
            return;
        }
        // A screenshot part of a companion post is not kept.
        if (source != PlayerEventSource::dink) {
            payload.screenshotData.reset();
        }
        deliverPayload(source, std::move(payload), std::move(slot));
    };
}

void IngestModel::deliverDinkPost(std::shared_ptr<PlayerDatabase> database, CompanionModel::TouchedReader readTouched,
                                  DinkIngestPayload payload, std::shared_ptr<IngestDeliveryGate::Slot> slot) {
    // Nothing of the model is touched off the main thread but what the job
    // was given; the model may be gone by the time it runs or returns.
    context_.worker.post([this, main = &context_.main, clock = context_.clock, alive = std::weak_ptr(alive_),
                          ledger = context_.ownWrites, database = std::move(database),
                          readTouched = std::move(readTouched), screenshots = screenshotKeeping(),
                          payload = std::move(payload), slot = std::move(slot)]() mutable {
        if (alive.expired()) {
            slot->complete(IngestDelivery::failed);
            return;
        }
        auto post = storeDinkPost(*database, *ledger, readTouched, payload.storeClaim.get(), payload, screenshots,
                                  clock->now());
        main->post([this, alive = std::move(alive), database = std::move(database), post = std::move(post),
                    slot = std::move(slot)]() mutable {
            if (!alive.lock()) {
                slot->complete(IngestDelivery::failed);
                return;
            }
            startDetached([](IngestModel& model, std::shared_ptr<PlayerDatabase> database, StoredDinkPost post,
                             std::shared_ptr<IngestDeliveryGate::Slot> slot) -> Task<void> {
                auto finish = model.finishDinkPost(std::move(database), std::move(post));
                const auto delivery = co_await finish;
                // Noted before the answer, so what the sender looks at next
                // (the diagnostics' last event) already shows this arrival.
                model.dinkConnection_->lastEventAt.set(model.context_.now());
                slot->complete(delivery);
            }(*this, std::move(database), std::move(post), std::move(slot)));
        });
    });
}

void IngestModel::deliverPayload(PlayerEventSource source, DinkIngestPayload payload,
                                 std::shared_ptr<IngestDeliveryGate::Slot> slot) {
    // Called on the listener's thread or the main one; each payload gets a
    // main-thread task of its own, dropped once the model is gone.
    context_.main.post([this, alive = std::weak_ptr(alive_), source, payload = std::move(payload),
                        slot = std::move(slot)]() mutable {
        if (!alive.lock()) {
            if (slot) {
                slot->complete(IngestDelivery::failed);
            }
            return;
        }
        startDetached([](IngestModel& model, PlayerEventSource source, DinkIngestPayload payload,
                         std::shared_ptr<IngestDeliveryGate::Slot> slot) -> Task<void> {
            auto ingest =
                model.ingestEventCounting(source, std::move(payload.payloadJSON), model.context_.now(),
                                          std::move(payload.screenshotData), nullptr, std::move(payload.storeClaim));
            const auto delivery = co_await ingest;
            if (slot) {
                // Noted before the answer, so what the sender looks at next
                // (the diagnostics' last event) already shows this arrival.
                auto& arrival = source == PlayerEventSource::dink ? model.dinkConnection_->lastEventAt
                                                                  : model.dinkConnection_->lastConnectEventAt;
                arrival.set(model.context_.now());
                slot->complete(delivery);
            }
        }(*this, source, std::move(payload), std::move(slot)));
    });
}

Task<IngestDelivery> IngestModel::storeImported(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                                IngestTally& tally, std::vector<IngestedEvent>& pending) {
    std::vector<IngestedEvent> outcomes;
    bool publish = false;
    auto store =
        storePayload(source, std::move(payloadJSON), receivedAt, std::nullopt, &tally, outcomes, publish, nullptr);
    const auto delivery = co_await store;
    if (publish) {
        pending.insert(pending.end(), std::make_move_iterator(outcomes.begin()),
                       std::make_move_iterator(outcomes.end()));
    }
    co_return delivery;
}

Task<void> IngestModel::storeImportedJournalLines(std::vector<std::string> lines, Instant receivedAt,
                                                  IngestTally& tally, std::vector<IngestedEvent>& pending) {
    const auto database = context_.playerDatabase;
    struct Stored {
        IngestTally dropped;
        std::vector<BatchedIngest> outcomes;
        std::optional<std::string> failure;
    };
    std::optional<Stored> stored;
    if (database) {
        // Filtering and splitting read every line; they run on the worker
        // beside the write, so the window's thread only routes the outcome.
        auto store = context_.onWorker([database, ledger = context_.ownWrites, &lines,
                                        permissions = settings_.connectCategoryPermissions(), receivedAt] {
            Stored made;
            try {
                std::vector<std::string> events;
                for (const auto& line : lines) {
                    for (auto& event : journalEventTexts(line, permissions, made.dropped)) {
                        events.push_back(std::move(event));
                    }
                }
                if (!events.empty()) {
                    // Published below by what the events touched, so the
                    // store-change pass may skip this write.
                    made.outcomes = ModelContext::asOwnWrite(*ledger, *database, [&] {
                        return database->ingestEventsWithOutcome(PlayerEventSource::runeLiteJournal, events,
                                                                 receivedAt);
                    });
                }
            } catch (const std::exception& error) {
                made.failure = error.what();
            }
            return made;
        });
        stored = co_await store;
    }
    if (!stored || stored->failure) {
        if (stored) {
            AppLog::warning("Journal",
                            "A batch of imported records could not be stored together; storing them one "
                            "by one: " +
                                *stored->failure);
        }
        // Each line clears the issue as it is stored; the last failure's
        // reason is what stays for the player.
        std::optional<std::string> lastFailure;
        for (auto& line : lines) {
            auto one = storeImported(PlayerEventSource::runeLiteJournal, std::move(line), receivedAt, tally, pending);
            if (co_await one == IngestDelivery::failed) {
                lastFailure = context_.companionIssue();
            }
        }
        if (lastFailure) {
            context_.companionIssue.set(std::move(lastFailure));
        }
        co_return;
    }
    const bool failedBefore = tally.failed > 0;
    tally += stored->dropped;
    if (stored->outcomes.empty()) {
        co_return;
    }
    if (!failedBefore) {
        // Once a record of the import failed, its reason stays in sight.
        context_.companionIssue.set(std::nullopt);
    }
    std::vector<RawPlayerEvent> routed;
    for (auto& outcome : stored->outcomes) {
        if (!outcome.stored) {
            tally.failed += 1;
            context_.companionIssue.set(std::move(outcome.failure));
            continue;
        }
        (outcome.stored->wasInserted ? tally.stored : tally.duplicates) += 1;
        if (outcome.stored->event.rsn) {
            // Whether a profile's or not, the name stays out of the log.
            AppLog::redactPlayerName(*outcome.stored->event.rsn);
        }
        routed.push_back(outcome.stored->event);
        pending.push_back(std::move(*outcome.stored));
    }
    // Gear and inventory captures of the batch share one write; the other
    // routes go one event at a time, in order.
    for (auto& event : routed) {
        if (event.type != "INVENTORY_SNAPSHOT" && event.type != "EQUIPMENT_CHANGED") {
            co_await routeStoredEvent(event);
        }
    }
    auto captures = readers_.captures.processImportedSnapshotEvents(std::move(routed));
    co_await captures;
}

Task<void> IngestModel::publishImported(std::vector<IngestedEvent>& pending) {
    if (pending.empty()) {
        co_return;
    }
    auto events = std::exchange(pending, {});
    auto published = publishStoredEvents(std::move(events), true);
    if (!co_await published) {
        co_return;
    }
    if (readers_.afterEventsStored) {
        auto after = readers_.afterEventsStored();
        co_await after;
    }
}

Task<void> IngestModel::finishImport() {
    auto facts = readers_.facts.finishImport();
    co_await facts;
}

Task<bool> IngestModel::publishStoredEvents(std::vector<IngestedEvent> events, bool importing,
                                            std::optional<CompanionModel::TouchedLists> read,
                                            std::vector<DerivedEventWrites> derived) {
    const auto profileID = readers_.profiles.activeProfileID();
    auto made = touchesOf(profileID, std::move(events), std::move(derived));
    const auto& touches = made.touches;
    auto refresh = readers_.companion.refreshAfterEvent(profileID, touches, std::move(read));
    if (!co_await refresh) {
        co_return false;
    }
    if (touches.deaths) {
        readers_.notifications.noteNewDeathIfNeeded(*profileID);
    }
    for (auto& [event, writes] : made.derived) {
        auto facts = readers_.facts.applyEventFacts(std::move(event), std::move(writes), importing);
        co_await facts;
    }
    co_return true;
}

Task<IngestDelivery> IngestModel::ingestEvent(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                              std::optional<std::string> screenshotData) {
    auto ingest = ingestEventCounting(source, std::move(payloadJSON), receivedAt, std::move(screenshotData), nullptr);
    co_return co_await ingest;
}

Task<IngestDelivery> IngestModel::ingestEventCounting(PlayerEventSource source, std::string payloadJSON,
                                                      Instant receivedAt, std::optional<std::string> screenshotData,
                                                      IngestTally* tally,
                                                      std::shared_ptr<IngestStoreClaim> storeClaim) {
    if (source == PlayerEventSource::dink && !tally) {
        const auto database = context_.playerDatabase;
        if (!database) {
            co_return IngestDelivery::failed;
        }
        auto store = context_.onWorker(
            [database, ledger = context_.ownWrites, readTouched = readers_.companion.touchedReader(),
             payload = DinkIngestPayload{std::move(payloadJSON), std::move(screenshotData), std::move(storeClaim)},
             screenshots = screenshotKeeping(), receivedAt] {
                return storeDinkPost(*database, *ledger, readTouched, payload.storeClaim.get(), payload, screenshots,
                                     receivedAt);
            });
        auto post = co_await store;
        auto finish = finishDinkPost(database, std::move(post));
        co_return co_await finish;
    }
    std::vector<IngestedEvent> outcomes;
    bool publish = false;
    auto store = storePayload(source, std::move(payloadJSON), receivedAt, std::move(screenshotData), tally, outcomes,
                              publish, std::move(storeClaim));
    const auto delivery = co_await store;
    if (!publish) {
        co_return delivery;
    }
    const auto database = context_.playerDatabase;
    // Only an event no profile claims changes the unknown names' figures.
    const bool unmatched = std::any_of(outcomes.begin(), outcomes.end(),
                                       [](const IngestedEvent& stored) { return !stored.event.profileID.has_value(); });
    // Only an import counts its records.
    auto published = publishStoredEvents(std::move(outcomes), tally != nullptr);
    if (!co_await published) {
        co_return IngestDelivery::stored;
    }
    if (source == PlayerEventSource::dink && unmatched && database) {
        co_await readers_.unknownNames.reloadStats(database);
    }
    if (readers_.afterEventsStored) {
        auto after = readers_.afterEventsStored();
        co_await after;
    }
    co_return IngestDelivery::stored;
}

IngestModel::StoredDinkPost IngestModel::storeDinkPost(PlayerDatabase& database, OwnWriteLedger& ledger,
                                                       const CompanionModel::TouchedReader& readTouched,
                                                       IngestStoreClaim* claim, const DinkIngestPayload& payload,
                                                       const ScreenshotKeeping& screenshots, Instant receivedAt) {
    StoredDinkPost post;
    if (claim && !claim->beginStoring()) {
        // Its sender was already answered as failed and sends it again.
        post.missedDeadline = true;
        return post;
    }
    try {
        // Published by what the event touched, so the store-change pass may skip this write.
        post.outcome = ModelContext::asOwnWrite(ledger, database, [&] {
            return database.ingestEventWithOutcome(PlayerEventSource::dink, payload.payloadJSON, receivedAt);
        });
    } catch (const std::exception& error) {
        post.failure = error.what();
        return post;
    }
    const auto& screenshot = payload.screenshotData;
    if (screenshot && !screenshot->empty() && screenshots.isOn->load()) {
        // Decoded through its end and written here, not on the window's thread.
        try {
            // The signature alone lets anything through; only a decodable image is kept.
            PNGImageCheck::require(*screenshot);
            EventMediaStore::openDefault(screenshots.dataDirectory).savePNG(post.outcome->event.id, *screenshot);
        } catch (const std::exception& error) {
            post.screenshotFailure = error.what();
        }
    }
    if (const auto& profileID = post.outcome->event.profileID) {
        // What the main thread would otherwise come back here to read.
        auto made = touchesOf(profileID, {*post.outcome});
        post.touchedLists = readTouched(database, *profileID, made.touches);
        for (auto& [event, writes] : made.derived) {
            post.derived.push_back(std::move(writes));
        }
    }
    return post;
}

Task<IngestDelivery> IngestModel::finishDinkPost(std::shared_ptr<PlayerDatabase> database, StoredDinkPost post) {
    if (post.missedDeadline) {
        AppLog::warning("Ingest", "A post that waited past its deadline was not stored.");
        co_return IngestDelivery::failed;
    }
    if (post.failure) {
        context_.companionIssue.set(std::move(post.failure));
        co_return IngestDelivery::failed;
    }
    context_.companionIssue.set(std::nullopt);
    const auto event = post.outcome->event;
    if (event.rsn) {
        // Whether a profile's or not, the name stays out of the log.
        AppLog::redactPlayerName(*event.rsn);
    }
    co_await routeStoredEvent(event);
    if (post.screenshotFailure) {
        // The event itself is kept; nothing of it is published.
        if (post.touchedLists) {
            readers_.companion.dropTouchedLists(*post.touchedLists);
        }
        context_.companionIssue.set(std::move(post.screenshotFailure));
        co_return IngestDelivery::stored;
    }
    co_await noteFirstDinkEventIfNeeded(database, event);
    std::vector<IngestedEvent> outcomes;
    outcomes.push_back(std::move(*post.outcome));
    auto published =
        publishStoredEvents(std::move(outcomes), false, std::move(post.touchedLists), std::move(post.derived));
    if (!co_await published) {
        co_return IngestDelivery::stored;
    }
    if (!event.profileID) {
        // Only an event no profile claims changes the unknown names' figures.
        co_await readers_.unknownNames.reloadStats(database);
    }
    if (readers_.afterEventsStored) {
        auto after = readers_.afterEventsStored();
        co_await after;
    }
    co_return IngestDelivery::stored;
}

Task<IngestDelivery> IngestModel::storePayload(PlayerEventSource source, std::string payloadJSON, Instant receivedAt,
                                               std::optional<std::string> screenshotData, IngestTally* tally,
                                               std::vector<IngestedEvent>& outcomes, bool& publish,
                                               std::shared_ptr<IngestStoreClaim> storeClaim) {
    publish = false;
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return IngestDelivery::failed;
    }
    if (storeClaim && !storeClaim->beginStoring()) {
        // Its sender was already answered as failed and sends it again.
        AppLog::warning("Ingest", "A post that waited past its deadline was not stored.");
        co_return IngestDelivery::failed;
    }
    std::int64_t records = 1;
    if (source != PlayerEventSource::dink) {
        // Counting reads the payload once more; only an import asks for it.
        const auto count = tally ? companionRecordCount(payloadJSON) : std::nullopt;
        auto filtered = ConnectPayloadFilter::filter(payloadJSON, settings_.connectCategoryPermissions());
        if (!filtered && source == PlayerEventSource::runeLiteConnect && !payload::readObject(payloadJSON)) {
            // An unreadable post is kept as a parse error, as a Dink one is,
            // so that a 204 always means something was stored.
            filtered = payloadJSON;
        }
        if (!filtered && source == PlayerEventSource::runeLiteConnect && !tally) {
            if (auto fault = ConnectPayloadFilter::shapeFault(payloadJSON)) {
                // Readable but holding nothing to keep: the plug-in hears so
                // (400) rather than a 204 for nothing, and so does the player,
                // in the Connect panel; no page failed.
                AppLog::warning("Ingest", *fault);
                connectPostIssue.set(std::move(*fault));
                co_return IngestDelivery::refused;
            }
        }
        if (source == PlayerEventSource::runeLiteConnect && !tally) {
            connectPostIssue.setIfChanged(std::nullopt);
        }
        if (!filtered) {
            // Dropped by the user's switches (or unreadable): nothing to keep,
            // nothing to retry. An unreadable payload is not one the user
            // chose to drop, so it counts as failed.
            if (tally) {
                (count ? tally->filtered : tally->failed) += count.value_or(1);
            }
            co_return IngestDelivery::stored;
        }
        payloadJSON = std::move(*filtered);
        records = count.value_or(1);
    }
    context_.companionIssue.set(std::nullopt);

    std::vector<std::string> batch;
    if (source == PlayerEventSource::dink) {
        batch.push_back(std::move(payloadJSON));
    } else {
        batch = PlayerEventParser::splitConnectBatch(payloadJSON);
        if (tally) {
            tally->filtered += std::max<std::int64_t>(0, records - static_cast<std::int64_t>(batch.size()));
        }
    }

    std::vector<RawPlayerEvent> ingested;
    // A companion post's attempt is derived again in the commit that stores
    // it: one disk sync per post instead of two.
    const auto rederivation =
        source == PlayerEventSource::runeLiteConnect ? readers_.mistakes.rederivationForPosts() : std::nullopt;
    std::optional<MistakesModel::RederivedInCommit> rederived;
    for (auto& text : batch) {
        std::optional<std::string> failure;
        std::optional<RawPlayerEvent> event;
        try {
            struct Stored {
                IngestedEvent outcome;
                std::optional<MistakesModel::RederivedInCommit> rederived;
            };
            // Published below by what the event touched, so the store-change
            // pass may skip this write.
            auto store = context_.onWorker(
                [database, ledger = context_.ownWrites, source, text = std::move(text), receivedAt, rederivation] {
                    Stored stored;
                    stored.outcome = ModelContext::asOwnWrite(*ledger, *database, [&] {
                        auto* mistakes = rederivation ? database->mistakeEventStore() : nullptr;
                        if (!mistakes) {
                            return database->ingestEventWithOutcome(source, text, receivedAt);
                        }
                        auto both = mistakes->ingestEventRederivingMistakes(
                            source, text, receivedAt, rederivation->kinds, *rederivation->derivation);
                        stored.rederived = {std::move(both.attemptIDs), std::move(both.rederiveFailure)};
                        return std::move(both.ingested);
                    });
                    return stored;
                });
            auto made = co_await store;
            if (made.rederived) {
                auto& all = rederived ? *rederived : rederived.emplace();
                for (auto& id : made.rederived->attemptIDs) {
                    if (std::find(all.attemptIDs.begin(), all.attemptIDs.end(), id) == all.attemptIDs.end()) {
                        all.attemptIDs.push_back(std::move(id));
                    }
                }
                if (!all.failure) {
                    all.failure = std::move(made.rederived->failure);
                }
            }
            auto& outcome = made.outcome;
            if (tally) {
                (outcome.wasInserted ? tally->stored : tally->duplicates) += 1;
            }
            event = outcome.event;
            if (event->rsn) {
                // Whether a profile's or not, the name stays out of the log.
                AppLog::redactPlayerName(*event->rsn);
            }
            outcomes.push_back(std::move(outcome));
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            // This event and the rest of the batch are not stored.
            if (tally) {
                tally->failed += static_cast<std::int64_t>(batch.size() - ingested.size());
            }
            context_.companionIssue.set(std::move(failure));
            co_return IngestDelivery::failed;
        }
        ingested.push_back(*event);
        co_await routeStoredEvent(std::move(*event));
    }

    if (source == PlayerEventSource::runeLiteConnect) {
        // Only the attempts this post's combat telemetry touched are derived
        // again and read back; a post costs what it stored, not the history.
        auto derive = readers_.mistakes.deriveAfterTelemetry(ingested, std::move(rederived));
        auto touched = co_await derive;
        if (!touched && readers_.reloadAttemptTrends) {
            auto reload = readers_.reloadAttemptTrends();
            co_await reload;
        } else if (touched && !touched->empty() && readers_.refreshAttempts) {
            auto refresh = readers_.refreshAttempts(std::move(*touched));
            co_await refresh;
        }
        context_.objectWillChange.emit();
    } else if (source == PlayerEventSource::dink && !ingested.empty()) {
        const auto& first = ingested.front();
        if (settings_.isDinkEventMediaEnabled() && screenshotData && !screenshotData->empty()) {
            std::optional<std::string> failure;
            try {
                saveEventScreenshot(first.id, *screenshotData);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (failure) {
                // The event itself is kept.
                context_.companionIssue.set(std::move(failure));
                co_return IngestDelivery::stored;
            }
        }
        co_await noteFirstDinkEventIfNeeded(database, first);
    }

    publish = true;
    co_return IngestDelivery::stored;
}

Task<void> IngestModel::routeStoredEvent(RawPlayerEvent event) {
    if (event.type == "BANK_SNAPSHOT") {
        auto bank = readers_.captures.processBankSnapshotEvent(std::move(event));
        co_await bank;
    } else if (event.type == "INVENTORY_SNAPSHOT") {
        auto inventory = readers_.captures.processInventorySnapshotEvent(std::move(event));
        co_await inventory;
    } else if (event.type == "EQUIPMENT_CHANGED") {
        auto gear = readers_.captures.processGearSnapshotEvent(std::move(event));
        co_await gear;
    } else if (event.type == "SKILL_CHANGED") {
        readers_.facts.noteConnectBoostedLevel(event);
    }
}

void IngestModel::saveEventScreenshot(const std::string& eventID, std::string_view data) {
    if (!eventMediaStore_) {
        // Opened on first use; a failure leaves it absent so the next call retries.
        eventMediaStore_.emplace(EventMediaStore::openDefault(dataDirectory_));
    }
    // The signature alone lets anything through; only a decodable image is kept.
    PNGImageCheck::require(data);
    eventMediaStore_->savePNG(eventID, data);
}

Task<void> IngestModel::noteFirstDinkEventIfNeeded(std::shared_ptr<PlayerDatabase> database, RawPlayerEvent event) {
    if (hasReceivedFirstDinkEvent() || event.hasParseError) {
        co_return;
    }
    hasReceivedFirstDinkEvent.set(true);
    showsFirstDinkEventCelebration.set(true);
    std::optional<std::string> failure;
    try {
        auto write = context_.onWorker(
            [database] { database->setSettingValue("true", std::string(AppSettingsKey::dinkFirstEventReceived)); });
        co_await write;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        context_.companionIssue.set(std::move(failure));
    }
}

}  // namespace orvane
