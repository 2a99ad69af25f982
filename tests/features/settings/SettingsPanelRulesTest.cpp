/*
 * Checks the small rules behind the settings panels, each a function from plain values to what a
 * panel shows. They cover parsing a typed port, picking the one status to show when several inputs
 * compete, laying out the event categories, and listing troubleshooting rows. The last test
 * decides which webhook event counts as the latest, combining an arrival in the current run with
 * the stored events.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "features/settings/ConnectCategoryGrid.h"
#include "features/settings/DinkTroubleshooting.h"
#include "features/settings/DinkWebhookStatus.h"
#include "features/settings/JournalStatus.h"
#include "features/settings/ListenerStatus.h"
#include "features/settings/PortDraft.h"

namespace orvane {
namespace {

TEST(SettingsPortDraft, AcceptsOnePortAndOtherwiseGivesTheStoredPortBack) {
    struct Case {
        const char* draft;
        const char* text;
        std::optional<std::uint16_t> port;
    };
    // An accepted draft is rewritten in plain form, so 00080 becomes 80, and surrounding white
    // space and a leading plus are allowed. A refused draft gives back the stored port's text and
    // an empty port, which lets a caller tell it from an accepted one. The range is 1 to 65535, so
    // 0 and 65536 are both refused.
    const Case cases[] = {
        {" 8080 ", "8080", 8080},  {"+8080", "8080", 8080},    {"00080", "80", 80},  {"1", "1", 1},
        {"65535", "65535", 65535}, {"\t8080\n", "8080", 8080}, {"0", "48631", {}},   {"65536", "48631", {}},
        {"-1", "48631", {}},       {"80 81", "48631", {}},     {"abc", "48631", {}}, {"", "48631", {}},
        {"8080.0", "48631", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsePortDraft(c.draft, 48631), (PortDraft{c.text, c.port})) << '"' << c.draft << '"';
    }
}

TEST(SettingsListenerStatus, TheSwitchWinsOverTheListenersState) {
    // The listener is still running here, yet the result reports it as disabled: the first
    // argument is the switch and is looked at first.
    EXPECT_EQ(ListenerStatus::of(false, true),
              (ListenerStatus{"Listener disabled in Settings", "pause.circle.fill", ColorToken::textSecondary}));
    EXPECT_EQ(ListenerStatus::of(true, true),
              (ListenerStatus{"Listening on this computer", "checkmark.circle.fill", ColorToken::accentMoss}));
    EXPECT_EQ(ListenerStatus::of(true, false),
              (ListenerStatus{"Listener unavailable", "exclamationmark.triangle.fill", ColorToken::accentAmber}));
}

TEST(SettingsJournalStatus, BannerThenLastEventThenWaiting) {
    const Instant at{std::chrono::seconds(1'700'000'000)};
    // An error text hides the last event, and the instant is dropped from the result even though
    // one was passed in.
    EXPECT_EQ(JournalStatus::of(std::string("Permission denied"), at),
              (JournalStatus{JournalStatus::Kind::unavailable, "Permission denied", std::nullopt}));
    EXPECT_EQ(JournalStatus::of(std::nullopt, at), (JournalStatus{JournalStatus::Kind::lastEvent, std::nullopt, at}));
    EXPECT_EQ(JournalStatus::of(std::nullopt, std::nullopt).kind, JournalStatus::Kind::waiting);
    EXPECT_EQ(JournalStatus::watcherLine(false), "Journal watcher stopped");
    EXPECT_EQ(JournalStatus::watcherLine(true), "Watching the local event journal");
}

TEST(SettingsConnectCategoryGrid, CombatTelemetryStandsAloneUnderBankAndCoreHasNoSwitch) {
    const auto grid = connectCategoryGrid();
    // Must hold before the indexing below, which would otherwise read past the end of a shorter
    // grid.
    ASSERT_EQ(grid.size(), 5u);
    // The last two numbers are row and column. With two cells to a row, index 4 lands at row 2,
    // column 0, directly below index 2 at row 1, column 0.
    EXPECT_EQ(grid[4], (ConnectCategoryCell{"Combat telemetry", ConnectEventCategory::combatTelemetry, 2, 0}));
    EXPECT_EQ(grid[2], (ConnectCategoryCell{"Bank (sensitive)", ConnectEventCategory::bank, 1, 0}));
    for (const auto& cell : grid) {
        EXPECT_NE(cell.category, ConnectEventCategory::core);
    }
}

TEST(SettingsDinkTroubleshooting, LastEventRowOnlyOnceAnEventArrived) {
    const auto quiet = DinkTroubleshooting::rows(false, 8080, std::nullopt, std::nullopt);
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Without an event there are four rows and no placeholder for the missing one, while a missing
    // error is written out as None.
    EXPECT_EQ(quiet, (Rows{{"Listening", "No"},
                           {"Port", "8080"},
                           {"Last error", "None"},
                           {"Accepted content types", "application/json, multipart/form-data"}}));
    const auto busy = DinkTroubleshooting::rows(true, 8080, std::string("Address in use"), std::string("Jan 5"));
    EXPECT_EQ(busy.front().second, "Yes");
    EXPECT_EQ(busy[2].second, "Address in use");
    // The event row is added at the end, so the positions of the rows before it stay the same.
    EXPECT_EQ(busy.back(), (std::pair<std::string, std::string>{"Last event", "Jan 5"}));
}

// Sets only the source, the time and the parse flag, which are what the cases below vary, and
// leaves the rest at its defaults.
RawPlayerEvent storedEvent(PlayerEventSource source, std::int64_t second, bool parseError = false) {
    RawPlayerEvent event;
    event.source = source;
    event.receivedAt = Instant{std::chrono::seconds(second)};
    event.hasParseError = parseError;
    return event;
}

TEST(SettingsDinkWebhookStatus, StoredDinkEventsCountAcrossRestarts) {
    const auto at = [](std::int64_t second) { return std::optional(Instant{std::chrono::seconds(second)}); };
    // The two newest entries must be passed over: 900 comes from another source and 800 could not
    // be parsed. That leaves 500 as the latest usable event, ahead of 300.
    const std::vector<RawPlayerEvent> stored = {
        storedEvent(PlayerEventSource::runeLiteConnect, 900), storedEvent(PlayerEventSource::dink, 800, true),
        storedEvent(PlayerEventSource::dink, 500), storedEvent(PlayerEventSource::dink, 300)};
    struct Case {
        const char* name;
        bool firstReceived;
        std::optional<Instant> arrival;
        std::vector<RawPlayerEvent> events;
        std::optional<Instant> expected;
    };
    // An arrival at 1'000 wins over the stored 500 when the first-received flag is set. With the
    // flag unset and no stored events, the same arrival gives no time at all. Stored events count
    // whether the flag is set or not.
    const Case cases[] = {
        {"nothing ever arrived", false, std::nullopt, {}, std::nullopt},
        {"a restart after 34 stored events", true, std::nullopt, stored, at(500)},
        {"stored events without the stored flag", false, std::nullopt, stored, at(500)},
        {"an arrival in this run is newer", true, at(1'000), stored, at(1'000)},
        {"only an unreadable payload arrived", false, at(1'000), {}, std::nullopt},
        {"only other plug-ins and unreadable Dink payloads",
         false,
         std::nullopt,
         {storedEvent(PlayerEventSource::runeLiteJournal, 900), storedEvent(PlayerEventSource::dink, 800, true)},
         std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DinkWebhookStatus::of(c.firstReceived, c.arrival, c.events).lastWebhookAt, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orvane
