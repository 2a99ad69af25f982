/*
 * Drives the diagnostics panel over a fake page model and checks what a user would see. The tests
 * set values such as the event list, the snapshot and the unknown names, some before the panel is
 * built and some after, so both the first fill and later updates are covered. Child widgets are
 * looked up by object name, which makes those names a contract between panel and tests. Clicks go
 * the other way: a test presses a button and reads back what the fake recorded. Apart from the
 * copy test, which waits on a timer, no test pumps the event loop itself, so the panel has to
 * react to a change at once.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "FakeSettingsPageModel.h"
#include "screens/settings/SettingsDiagnosticsPanel.h"
#include "ui/OrvaneButton.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::FakeSettingsPageModel;

// A fixed instant keeps event times independent of the machine's clock. sys_days is midnight UTC,
// so this is noon UTC whatever the local zone.
const Instant kDiagnosticsNoon = std::chrono::sys_days{std::chrono::March / 14 / 2025} + 12h;

template <typename T = QWidget>
T* diagnosticsChild(QWidget* root, const char* name) {
    // EXPECT_NE records the missing name and carries on, so a null pointer is still handed to the
    // caller.
    auto* found = root->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The panels here are never shown, so isVisible() would be false for every child.
// isVisibleTo(root) asks instead whether the child, or a parent between it and root, is hidden.
template <typename T = QWidget>
int diagnosticsVisibleCount(QWidget* root, const char* name) {
    int count = 0;
    for (auto* widget : root->findChildren<T*>(QString::fromUtf8(name))) {
        count += widget->isVisibleTo(root) ? 1 : 0;
    }
    return count;
}

// Hidden labels are left out, so a text missing from the result may still sit in a label that
// exists.
QStringList diagnosticsVisibleTexts(QWidget* root) {
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root)) {
            texts << label->text();
        }
    }
    return texts;
}

// A larger n makes an older event: n = 3 gives the id "e3", received at 11:57 UTC. Lists built
// with rising n are therefore newest first.
RawPlayerEvent diagnosticsEvent(int n, std::optional<std::string> type, std::optional<std::string> rsn) {
    RawPlayerEvent event;
    event.id = "e" + std::to_string(n);
    event.receivedAt = kDiagnosticsNoon - std::chrono::minutes(n);
    event.type = std::move(type);
    event.rsn = std::move(rsn);
    return event;
}

TEST(SettingsDiagnosticsPanel, ShowsTheEightNewestEventsWithDividersBetween) {
    FakeSettingsPageModel model;
    std::vector<RawPlayerEvent> events;
    // The newest event has neither type nor name, so the first row must fall back to substitute
    // words while the second turns KILL_COUNT into "Kill Count".
    events.push_back(diagnosticsEvent(0, std::nullopt, std::nullopt));
    for (int i = 1; i < 12; ++i) {
        events.push_back(diagnosticsEvent(i, "KILL_COUNT", "Zezima"));
    }
    model.events.set(events);
    DiagnosticsSnapshot snapshot;
    // The snapshot and the event list are separate values of the fake, so the count is kept in
    // step with the twelve events by hand.
    snapshot.recentEventCount = 12;
    model.snapshot.set(snapshot);
    SettingsDiagnosticsPanel panel(model);

    EXPECT_EQ(diagnosticsVisibleCount(&panel, "diagnostics-event-row"), 8);
    // Dividers stand between neighbours only: 8 rows need 8 - 1 = 7.
    EXPECT_EQ(diagnosticsVisibleCount<TodayDivider>(&panel, "diagnostics-event-divider"), 7);
    const auto titles = panel.findChildren<QLabel*>(QStringLiteral("diagnostics-event-title"));
    // The list is indexed next, so a wrong size has to end the test here. findChildren also
    // returns hidden labels, so this fixes the number of title labels that exist, not just those
    // in view.
    ASSERT_EQ(titles.size(), 8);
    EXPECT_EQ(titles[0]->text(), "Unrecognized event");
    EXPECT_EQ(titles[1]->text(), "Kill Count");
    EXPECT_EQ(panel.findChildren<QLabel*>(QStringLiteral("diagnostics-event-rsn"))[0]->text(),
              "No character name in payload");
    EXPECT_TRUE(diagnosticsVisibleTexts(&panel).contains("12 recent events"));

    model.events.set({});
    EXPECT_EQ(diagnosticsVisibleCount(&panel, "diagnostics-event-row"), 0);
    EXPECT_EQ(diagnosticsVisibleCount(&panel, "diagnostics-events-empty"), 1);
}

// While events stream in (an import publishes a batch several times a
// second) the rows keep their widgets and only their texts change: every new
// widget would lay the whole Settings page out again.
TEST(SettingsDiagnosticsPanel, NewEventsAndSizesChangeTextsInTheSameWidgets) {
    FakeSettingsPageModel model;
    DiagnosticsSnapshot snapshot;
    snapshot.recentEventCount = 3;
    snapshot.playerDatabaseBytes = 4'096;
    snapshot.dinkPort = 48'631;
    model.snapshot.set(snapshot);
    // Only three events at first, yet the later growth to eight rows must not add a widget, so the
    // unused rows have to exist, hidden, from the start.
    model.events.set({diagnosticsEvent(1, "LOGIN", "Zezima"), diagnosticsEvent(2, "LEVEL", "Zezima"),
                      diagnosticsEvent(3, "KILL_COUNT", "Zezima")});
    SettingsDiagnosticsPanel panel(model);
    // Sorting the pointers takes child order out of the comparison. Equal lists then mean that no
    // widget was added or removed.
    const auto widgets = [&panel] {
        auto all = panel.findChildren<QWidget*>();
        std::sort(all.begin(), all.end());
        return all;
    };
    const auto before = widgets();

    std::vector<RawPlayerEvent> newer;
    RawPlayerEvent unreadable = diagnosticsEvent(0, std::nullopt, std::nullopt);
    unreadable.hasParseError = true;
    newer.push_back(unreadable);
    for (int i = 1; i < 10; ++i) {
        newer.push_back(diagnosticsEvent(i, "LEVEL", "Zezima"));
    }
    model.events.set(newer);
    snapshot.recentEventCount = 10;
    snapshot.playerDatabaseBytes = 8'192'000;
    // No last event time was set before, so this change brings its label into view. The label must
    // already have existed, as the widget list has to stay equal.
    snapshot.dinkLastEventAt = kDiagnosticsNoon;
    model.snapshot.set(snapshot);

    EXPECT_EQ(widgets(), before);
    EXPECT_EQ(diagnosticsVisibleCount(&panel, "diagnostics-event-row"), 8);
    EXPECT_EQ(diagnosticsVisibleCount<TodayDivider>(&panel, "diagnostics-event-divider"), 7);
    const auto titles = panel.findChildren<QLabel*>(QStringLiteral("diagnostics-event-title"));
    ASSERT_EQ(titles.size(), 8);
    EXPECT_EQ(titles[0]->text(), "Unrecognized event");
    EXPECT_EQ(titles[1]->text(), "Level");
    const auto texts = diagnosticsVisibleTexts(&panel);
    EXPECT_TRUE(texts.contains("10 recent events"));
    EXPECT_FALSE(texts.contains("3 recent events"));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("Last event "); }));
    EXPECT_EQ(diagnosticsChild<QLabel>(&panel, "diagnostics-dink-last-event")->isVisibleTo(&panel), true);

    // Fewer events hide the rows left over; none shows the empty line.
    model.events.set({diagnosticsEvent(1, "LOGIN", "Zezima")});
    EXPECT_EQ(diagnosticsVisibleCount(&panel, "diagnostics-event-row"), 1);
    // One row less one gives no divider.
    EXPECT_EQ(diagnosticsVisibleCount<TodayDivider>(&panel, "diagnostics-event-divider"), 0);
    EXPECT_EQ(diagnosticsVisibleCount(&panel, "diagnostics-events-empty"), 0);
    EXPECT_EQ(widgets(), before);
}

TEST(SettingsDiagnosticsPanel, ReachabilityRows) {
    FakeSettingsPageModel model;
    DiagnosticsSnapshot snapshot;
    // Only this service is filled in. The other keeps its default state, so the two rows cover a
    // failed probe and one that never ran.
    snapshot.prices = {ServiceReachabilityStatus::unreachable, kDiagnosticsNoon, "HTTP 503 from <b>prices</b>"};
    model.snapshot.set(snapshot);
    SettingsDiagnosticsPanel panel(model);

    const auto rows = panel.findChildren<QWidget*>(QStringLiteral("diagnostics-service-row"));
    ASSERT_EQ(rows.size(), 2);
    // Never probed: the question mark, the status word and no time.
    EXPECT_EQ(
        rows[0]->findChild<QLabel*>(QStringLiteral("diagnostics-service-symbol"))->property("symbolName").toString(),
        "questionmark.circle");
    EXPECT_EQ(rows[0]->findChild<QLabel*>(QStringLiteral("diagnostics-service-line"))->text(), "Not checked yet");
    // A plain findChild is used because null is the expected answer: the time label is not merely
    // hidden, it does not exist.
    EXPECT_EQ(rows[0]->findChild<QLabel*>(QStringLiteral("diagnostics-service-time")), nullptr);
    // A detail replaces the word; the symbol still follows the status; outside text stays plain.
    auto* detail = rows[1]->findChild<QLabel*>(QStringLiteral("diagnostics-service-line"));
    EXPECT_EQ(detail->text(), "HTTP 503 from <b>prices</b>");
    // text() returns the same string in either format, so the format needs its own check. Under
    // QLabel's default, AutoText, the tags would be taken as markup and shown as bold type.
    EXPECT_EQ(detail->textFormat(), Qt::PlainText);
    EXPECT_EQ(
        rows[1]->findChild<QLabel*>(QStringLiteral("diagnostics-service-symbol"))->property("symbolName").toString(),
        "xmark.octagon.fill");
    EXPECT_NE(rows[1]->findChild<QLabel*>(QStringLiteral("diagnostics-service-time")), nullptr);
    EXPECT_TRUE(diagnosticsVisibleTexts(&panel).contains("None yet"));
    EXPECT_TRUE(diagnosticsVisibleTexts(&panel).contains("Live status"));
}

TEST(SettingsDiagnosticsPanel, UnmatchedNamesSection) {
    FakeSettingsPageModel model;
    SettingsDiagnosticsPanel panel(model);
    EXPECT_FALSE(diagnosticsChild(&panel, "diagnostics-unmatched")->isVisibleTo(&panel));
    EXPECT_EQ(diagnosticsVisibleCount<TodayDivider>(&panel, "diagnostics-unmatched-divider"), 0);

    // Names without a counted event still show the section, heading count 0.
    model.unknownNames.set({{"Lynx Titan", 3, kDiagnosticsNoon}});
    ASSERT_TRUE(diagnosticsChild(&panel, "diagnostics-unmatched")->isVisibleTo(&panel));
    EXPECT_EQ(diagnosticsVisibleCount<TodayDivider>(&panel, "diagnostics-unmatched-divider"), 1);
    // The 3 given with the name is not added up for the heading, which stays at 0 as no snapshot
    // was set.
    EXPECT_EQ(diagnosticsChild<QLabel>(&panel, "diagnostics-unmatched-heading")->text(), "0 events from unknown RSNs");
    EXPECT_EQ(diagnosticsChild<QLabel>(&panel, "diagnostics-unmatched-rsn")->text(), "Lynx Titan");

    // Each click must pass the row's own name to the model. The row has to outlast both clicks, as
    // its assign button is looked up afterwards.
    diagnosticsChild<OrvaneButton>(&panel, "diagnostics-create-profile")->click();
    diagnosticsChild<OrvaneButton>(&panel, "diagnostics-ignore")->click();
    EXPECT_EQ(model.createdFor, std::vector<std::string>{"Lynx Titan"});
    EXPECT_EQ(model.ignored, std::vector<std::string>{"Lynx Titan"});
    auto* assign = diagnosticsChild<OrvaneButton>(&panel, "diagnostics-assign");
    EXPECT_FALSE(assign->isEnabled());
    EXPECT_EQ(assign->toolTip(), "Assigning unmatched events to an existing profile is coming soon.");

    model.unknownNames.set({});
    EXPECT_FALSE(diagnosticsChild(&panel, "diagnostics-unmatched")->isVisibleTo(&panel));
}

TEST(SettingsDiagnosticsPanel, RebuildReportsAndFreesTheButton) {
    FakeSettingsPageModel model;
    SettingsDiagnosticsPanel panel(model);
    auto* rebuild = diagnosticsChild<OrvaneButton>(&panel, "diagnostics-rebuild");
    rebuild->click();
    EXPECT_EQ(rebuild->text(), QStringLiteral("Rebuilding\u2026"));
    EXPECT_FALSE(rebuild->isEnabled());
    // Qt's click() does nothing on a disabled button, so the number of pending rebuilds stays at
    // one.
    rebuild->click();
    EXPECT_EQ(model.pendingRebuilds.size(), 1u);

    // The rebuild stays pending until this call, which is what lets the test look at the busy
    // state above. After a failure the button must be usable again for another try.
    model.finishRebuild({std::nullopt, true, "database is locked"});
    EXPECT_EQ(diagnosticsChild<QLabel>(&panel, "diagnostics-rebuild-status")->text(),
              "Rebuild failed: database is locked");
    EXPECT_EQ(rebuild->text(), "Rebuild");
    EXPECT_TRUE(rebuild->isEnabled());
}

TEST(SettingsDiagnosticsPanel, CopiesTheReportRedactedUnlessOptedIn) {
    FakeSettingsPageModel model;
    SettingsDiagnosticsPanel panel(model);
    auto* copy = diagnosticsChild<OrvaneButton>(&panel, "diagnostics-copy-report");

    QElapsedTimer sinceFirst;
    // Started before the click, so the measured time covers the whole life of the confirmation.
    sinceFirst.start();
    copy->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("Active RSN: [redacted]"));
    EXPECT_EQ(copy->text(), "Copied");
    QTest::qWait(1000);
    diagnosticsChild<QCheckBox>(&panel, "diagnostics-include-rsn")->setChecked(true);
    copy->click();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("Active RSN: Zezima"));
    // The box is read at each click: unticked asks for a report without the name, ticked for one
    // with it.
    EXPECT_EQ(model.reportRequests, (std::vector<bool>{false, true}));

    // The first copy's two seconds end the confirmation; the second does not extend it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return copy->text() == "Copy debug report"; }, 5000));
    // The second copy comes at about 1000 ms. If it restarted the two seconds, the old text would
    // return at about 3000 ms and miss this limit; left alone, it returns at about 2000 ms.
    EXPECT_LT(sinceFirst.elapsed(), 2900);
}

}  // namespace
}  // namespace orvane
