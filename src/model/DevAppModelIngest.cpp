/*
 * Takes event payloads from Dink, RuneLite or a journal import, stores them through the player
 * database on a worker, then updates the model's published values. ingestEventCounting is the
 * common path: companion payloads are filtered by the category switches and split into single
 * events, while a Dink payload is stored whole. Each stored event is routed by its type before the
 * next one is stored, and the recent events are read back at the end. An unmatched name can be
 * ignored or turned into a profile, and either way the unmatched figures are reloaded on success.
 * The database calls made here report their failures through companionIssue.
 */
#include <algorithm>
#include <exception>

#include "foundation/Json.h"
#include "foundation/UnicodeWhitespace.h"
#include "events/ConnectPayloadFilter.h"
#include "events/EventPayload.h"
#include "events/PlayerEventDerivation.h"
#include "events/PlayerEventParser.h"
#include "ingest/PNGImageCheck.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

// Shared by the read after an ingest and the read after a rematch, so both publish a list with the
// same bound.
constexpr std::int64_t kRecentEventLimit = 300;
// Applied by the query, before the ignored names are removed, so fewer names than this may be
// shown.
constexpr std::int64_t kUnknownRSNLimit = 8;

// How many events a companion payload holds before filtering: the events of a
// batch, else one; absent when it is not a readable, non-empty JSON object.
std::optional<std::int64_t> companionRecordCount(std::string_view payloadJSON) {
    const auto envelope = payload::readObject(payloadJSON);
    if (!envelope || envelope->empty()) {
        return std::nullopt;
    }
    // An absent "events", or one that is not an array of objects, makes the whole object count as
    // one event.
    const Json* events = payload::find(&*envelope, "events");
    if (events != nullptr && payload::isArrayOfObjects(*events)) {
        return static_cast<std::int64_t>(events->size());
    }
    return 1;
}

}  // namespace

// Built anew for each companion payload, so a switch flipped during a long import applies from the
// next line on. The core category has no field here because it cannot be switched off.
ConnectCategoryPermissions DevAppModel::connectCategoryPermissions() const {
    return ConnectCategoryPermissions{.progression = connectProgressionEnabled(),
                                      .equipment = connectEquipmentEnabled(),
                                      .bank = connectBankEnabled(),
                                      .inventory = connectInventoryEnabled(),
                                      .combatTelemetry = connectCombatTelemetryEnabled()};
}

// A null tally turns the counting off; storing, routing and publishing are the same as for an
// import.
Task<IngestDelivery> DevAppModel::ingestEvent(PlayerEventSource source, std::string payloadJSON,
                                              Instant receivedAt, std::optional<std::string> screenshotData) {
    auto ingest = ingestEventCounting(source, std::move(payloadJSON), receivedAt, std::move(screenshotData), nullptr);
    co_return co_await ingest;
}

Task<IngestDelivery> DevAppModel::ingestEventCounting(PlayerEventSource source, std::string payloadJSON,
                                                      Instant receivedAt, std::optional<std::string> screenshotData,
                                                      IngestTally* tally) {
    // The local shared pointer keeps this database alive through all the awaits below, even if the
    // member is replaced meanwhile.
    const auto database = playerDatabase_;
    if (!database) {
        co_return IngestDelivery::failed;
    }
    std::int64_t records = 1;
    // Dink payloads skip both the filter and the batch split, so the category switches have no
    // effect on them.
    if (source != PlayerEventSource::dink) {
        // Counting reads the payload once more; only an import asks for it.
        const auto count = tally ? companionRecordCount(payloadJSON) : std::nullopt;
        // The count is taken before this step because the filter may remove events from the batch,
        // and the difference is what the tally reports as filtered.
        auto filtered = ConnectPayloadFilter::filter(payloadJSON, connectCategoryPermissions());
        if (!filtered && source == PlayerEventSource::runeLiteConnect && !payload::readObject(payloadJSON)) {
            // An unreadable post is kept as a parse error, as a Dink one is,
            // so that a 204 always means something was stored.
            filtered = payloadJSON;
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
    // Reached once there is something to store; a payload dropped above leaves an earlier message
    // standing.
    companionIssue.set(std::nullopt);

    std::vector<std::string> batch;
    if (source == PlayerEventSource::dink) {
        batch.push_back(std::move(payloadJSON));
    } else {
        // The split works on the filtered text. With 5 events counted and 3 left in the batch, 2
        // are added to the filtered count; the lower bound of 0 keeps a split that yields more
        // events than were counted from lowering the tally.
        batch = PlayerEventParser::splitConnectBatch(payloadJSON);
        if (tally) {
            tally->filtered += std::max<std::int64_t>(0, records - static_cast<std::int64_t>(batch.size()));
        }
    }

    std::vector<RawPlayerEvent> ingested;
    for (auto& text : batch) {
        std::optional<std::string> failure;
        std::optional<RawPlayerEvent> event;
        try {
            // The text is moved into the worker's closure, so the batch entry must not be read
            // again after this.
            auto store = onWorker([database, source, text = std::move(text), receivedAt] {
                return database->ingestEventWithOutcome(source, text, receivedAt);
            });
            // A duplicate still returns its event and goes through the same routing and publishing
            // as a new one; the tally alone tells them apart.
            auto outcome = co_await store;
            if (tally) {
                (outcome.wasInserted ? tally->stored : tally->duplicates) += 1;
            }
            event = std::move(outcome.event);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) {
            // This event and the rest of the batch are not stored.
            if (tally) {
                // The failing event is not yet in the ingested list, so it is part of the
                // difference: if the third of 5 events fails, 2 are ingested and 3 count as
                // failed.
                tally->failed += static_cast<std::int64_t>(batch.size() - ingested.size());
            }
            companionIssue.set(std::move(failure));
            co_return IngestDelivery::failed;
        }
        // A copy stays in the list because its size feeds the failure count and its first entry is
        // used for the Dink steps; the original is then handed over to the routing.
        ingested.push_back(*event);
        co_await routeStoredEvent(std::move(*event));
    }

    if (source == PlayerEventSource::runeLiteConnect) {
        // Attempt trends and mistake events reload here once their models exist.
        objectWillChange.emit();
    } else if (source == PlayerEventSource::dink && !ingested.empty()) {
        // A Dink batch has exactly one entry, so the screenshot belongs to this event.
        const auto& first = ingested.front();
        if (isDinkEventMediaEnabled() && screenshotData && !screenshotData->empty()) {
            std::optional<std::string> failure;
            try {
                saveEventScreenshot(first.id, *screenshotData);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            if (failure) {
                // The event itself is kept.
                companionIssue.set(std::move(failure));
                co_return IngestDelivery::stored;
            }
        }
        // Passed on as a copy, since the callee takes the event by value and suspends during its
        // write.
        co_await noteFirstDinkEventIfNeeded(database, first);
    }

    std::optional<std::string> failure;
    try {
        // The active profile is read here, after the events are stored, so a switch made during
        // the awaits above decides whose list is loaded.
        auto read = onWorker([database, id = activeProfileID()] {
            return database->fetchRecentEvents(id, kRecentEventLimit);
        });
        auto events = co_await read;
        recentEvents.set(std::move(events));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(std::move(failure));
        // The events are in the database already, so a failed read back does not turn the delivery
        // into a failed one.
        co_return IngestDelivery::stored;
    }
    if (source == PlayerEventSource::dink) {
        co_await reloadUnmatchedRSNStats(database);
    }
    co_return IngestDelivery::stored;
}

// Runs after an event is stored and hands it to the part of the model that uses its type. An event
// without a type, or with one not named here, matches no branch and stays stored without further
// effect.
Task<void> DevAppModel::routeStoredEvent(RawPlayerEvent event) {
    if (event.type == "BANK_SNAPSHOT") {
        // Bank valuation (pricing, the prices reachability, the diagnostics
        // refresh) joins here with its model; until then the event is only stored.
        objectWillChange.emit();
    } else if (event.type == "INVENTORY_SNAPSHOT") {
        auto inventory = processInventorySnapshotEvent(std::move(event));
        co_await inventory;
    } else if (event.type == "EQUIPMENT_CHANGED") {
        auto gear = processGearSnapshotEvent(std::move(event));
        co_await gear;
    } else if (event.type == "SKILL_CHANGED") {
        noteConnectBoostedLevel(event);
    }
}

// Keeps the map of boosted levels in step with the levels derived from the event. A level of 99
// boosted to 118 stores 118, and 99 at 99 removes the skill. A level drained to 80 of 99 changes
// nothing, and so does an entry without a boosted level.
void DevAppModel::noteConnectBoostedLevel(const RawPlayerEvent& event) {
    const auto writes =
        PlayerEventDerivation::derive(event.type.value_or("SKILL_CHANGED"), event.payloadJSON);
    for (const auto& level : writes.levels) {
        if (!level.boostedLevel) {
            continue;
        }
        // Changed as a copy and published below, so observers never see a half-made edit and a
        // level that changes nothing publishes nothing.
        auto boosted = connectBoostedLevels();
        if (*level.boostedLevel > level.level) {
            boosted[level.skill] = *level.boostedLevel;
        } else if (*level.boostedLevel == level.level) {
            // The boost wore off: the calculator must not keep using it.
            if (boosted.erase(level.skill) == 0) {
                continue;
            }
        } else {
            continue;
        }
        connectBoostedLevels.set(std::move(boosted));
    }
}

// Lets exceptions from opening, checking and saving pass to ingestEventCounting, which shows the
// text and keeps the event. The check stands before the save so that a rejected image never
// reaches the media store.
void DevAppModel::saveEventScreenshot(const std::string& eventID, std::string_view data) {
    if (!eventMediaStore_) {
        // Opened on first use; a failure leaves it absent so the next call retries.
        eventMediaStore_.emplace(EventMediaStore::openDefault(dataDirectory_));
    }
    // The signature alone lets anything through; only a decodable image is kept.
    PNGImageCheck::require(data);
    eventMediaStore_->savePNG(eventID, data);
}

Task<void> DevAppModel::noteFirstDinkEventIfNeeded(std::shared_ptr<PlayerDatabase> database, RawPlayerEvent event) {
    // An event that could not be parsed does not use up the first-event notice; the next readable
    // one still triggers it.
    if (hasReceivedFirstDinkEvent() || event.hasParseError) {
        co_return;
    }
    // Set before the write suspends, so a second Dink event ingested meanwhile returns at the
    // check above and does not celebrate again. A failed write leaves the flag set in this model.
    hasReceivedFirstDinkEvent.set(true);
    showsFirstDinkEventCelebration.set(true);
    std::optional<std::string> failure;
    try {
        auto write = onWorker([database] {
            database->setSettingValue("true", std::string(AppSettingsKey::dinkFirstEventReceived));
        });
        co_await write;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(std::move(failure));
    }
}

Task<void> DevAppModel::reloadUnmatchedRSNStats(std::shared_ptr<PlayerDatabase> database) {
    std::optional<std::string> failure;
    try {
        // The worker gets its own copy of the ignored names, because the model's set can change
        // while the count runs.
        auto count = onWorker([database, ignored = ignoredDinkRSNs_] {
            return database->countUnmatchedRSNEvents(ignored);
        });
        const auto unmatched = co_await count;
        // Published before the names are read, so if the second read fails the new count stands
        // beside the previous list.
        unmatchedRSNEventCount.set(unmatched);
        auto read = onWorker([database] { return database->fetchUnmatchedRSNSummaries(kUnknownRSNLimit); });
        auto summaries = co_await read;
        // Ignored names are left out without fetching older ones in their place.
        std::erase_if(summaries, [this](const UnmatchedRSNSummary& summary) {
            // The set holds normalized names, so the summary's name must go through the same
            // normalization to be found.
            return ignoredDinkRSNs_.contains(PlayerEventParser::normalizedRSN(summary.rsn));
        });
        recentUnknownRSNs.set(std::move(summaries));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(std::move(failure));
        co_return;
    }
    // Reached after both reads succeeded, so the diagnostics are not refreshed from a partly
    // updated pair.
    refreshDiagnosticsSnapshot();
}

Task<void> DevAppModel::ignoreUnknownRSN(std::string rsn) {
    // Added in memory first: without a database the name is still ignored by this model, but it is
    // not saved and the figures are not reloaded.
    ignoredDinkRSNs_.insert(PlayerEventParser::normalizedRSN(rsn));
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    // A std::set iterates in ascending order.
    const auto text = Json(ignoredDinkRSNs_).dump();
    std::optional<std::string> failure;
    try {
        auto write = onWorker([database, text] {
            database->setSettingValue(text, std::string(AppSettingsKey::dinkIgnoredRSNs));
        });
        co_await write;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(std::move(failure));
        co_return;
    }
    co_await reloadUnmatchedRSNStats(database);
}

// Creates a profile from an unmatched name, gives it the waiting events and refreshes what depends
// on them. The trimmed name serves as both profile name and RSN, and a blank one does nothing.
Task<void> DevAppModel::createProfileForUnknownRSN(std::string rsn) {
    const std::string name(whitespace::trim(rsn));
    if (name.empty()) {
        co_return;
    }
    co_await createProfile(name, name, accountType());
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    const auto key = PlayerEventParser::normalizedRSN(name);
    const auto& list = profiles();
    // The outcome of the creation is not returned, so the profile is looked up by its normalized
    // name. A profile without an RSN is compared by its own name, the first match wins, and no
    // match ends the work here.
    const auto match = std::find_if(list.begin(), list.end(), [&key](const PlayerProfile& profile) {
        return PlayerEventParser::normalizedRSN(profile.rsn.value_or(profile.name)) == key;
    });
    if (match == list.end()) {
        co_return;
    }
    // The profile list may be replaced while this waits.
    const std::string profileID = match->id;
    std::optional<std::string> failure;
    try {
        // Must finish before the recent events are read, or the events that just gained a profile
        // would be absent from that list.
        auto rematch = onWorker([database, key, id = profileID] { database->rematchUnmatchedEvents(key, id); });
        co_await rematch;
        auto read = onWorker([database, id = activeProfileID()] {
            return database->fetchRecentEvents(id, kRecentEventLimit);
        });
        auto events = co_await read;
        recentEvents.set(std::move(events));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(std::move(failure));
        co_return;
    }
    // Captures refused while the events had no profile are taken now.
    auto capture = captureWaitingSnapshots(profileID);
    co_await capture;
    // Last, because the rematch has changed which events still lack a profile.
    co_await reloadUnmatchedRSNStats(database);
}

}  // namespace orvane
