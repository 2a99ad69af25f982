/*
 * Checks the tray menu as plain data: its entries, title and icon, and the countdown text for the
 * next timer. The tests pass timers, routines, the panel's visibility and a fixed time to the
 * model and compare the titles in order. No real menu or clock is involved.
 */
#include "features/tray/TrayMenuModel.h"

#include <gtest/gtest.h>

#include <chrono>

namespace orvane {
namespace {

using namespace std::chrono_literals;

const Instant now = Instant{} + std::chrono::hours(24 * 20000);

// The offset is in fractional seconds so that rounding can be tested. The label doubles as the id
// and is copied before it is moved away.
GrowTimer timer(std::string label, std::chrono::duration<double> fromNow, bool dismissed = false) {
    GrowTimer t;
    t.id = label;
    t.label = std::move(label);
    t.readyAt = now + std::chrono::duration_cast<Instant::duration>(fromNow);
    t.isDismissed = dismissed;
    return t;
}

TEST(TrayMenuModel, CountdownTexts) {
    struct Case {
        double seconds;
        std::string text;
    };
    // Part seconds round up, so 0.4 reads 00:01 and 3599.2 becomes a full hour, 1h 00m. From one
    // hour on, the text changes to hours and minutes, and hours do not roll over into days: 97200
    // / 3600 = 27. Zero and overdue times both read Ready.
    const Case cases[] = {{0, "Ready"},       {-5, "Ready"},  {245, "04:05"},    {3599, "59:59"},
                          {3599.2, "1h 00m"}, {0.4, "00:01"}, {97200, "27h 00m"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TrayMenuModel::countdownText({timer("Herbs", std::chrono::duration<double>(c.seconds))}, now), c.text)
            << c.seconds;
    }
    EXPECT_EQ(TrayMenuModel::countdownText({}, now), std::nullopt);
    // A dismissed timer never counts.
    EXPECT_EQ(TrayMenuModel::countdownText({timer("Old", -10s, true), timer("Trees", 245s)}, now), "04:05");
}

TEST(TrayMenuModel, NoTimersAndNoRoutinesLeaveTheCommandsAndQuit) {
    const auto model = TrayMenuModel::make({}, {}, false, now);
    EXPECT_EQ(model.titles(), (std::vector<std::string>{"Show Mini Panel", "Open Orvane RS", "—", "Quit Orvane RS"}));
    EXPECT_EQ(model.entries.back().kind, TrayMenuEntry::Kind::quit);
    EXPECT_TRUE(model.entries.back().isEnabled());
    EXPECT_EQ(model.title, "Orvane RS");
    EXPECT_EQ(model.systemImage, "leaf.circle");
    // The flag says the panel is showing, so the first command offers to hide it.
    EXPECT_EQ(TrayMenuModel::make({}, {}, true, now).entries.front().title, "Hide Mini Panel");
}

TEST(TrayMenuModel, ListsTheFiveSoonestTimersAndFiveRoutines) {
    std::vector<GrowTimer> timers;
    // Timers are added latest first, so the expected order appears only if the model sorts them by
    // time.
    for (int i = 7; i >= 1; --i) {
        timers.push_back(timer(std::string("T").append(std::to_string(i)), std::chrono::seconds(i * 60)));
    }
    timers.push_back(timer("Due", -1s));
    std::vector<PlayerRoutine> routines(6);
    for (std::size_t i = 0; i < routines.size(); ++i) {
        routines[i].title = std::string("R").append(std::to_string(i));
    }
    // Eight timers go in and the five soonest remain: Due and T1 to T4. Of six routines, R5 is
    // dropped and the rest keep their given order.
    const auto model = TrayMenuModel::make(timers, routines, false, now);
    EXPECT_EQ(model.title, "Ready");
    EXPECT_EQ(model.systemImage, "timer");
    EXPECT_EQ(model.titles(),
              (std::vector<std::string>{"Ready", "—", "Active Timers", "Due \u00B7 Ready", "T1 \u00B7 01:00",
                                        "T2 \u00B7 02:00", "T3 \u00B7 03:00", "T4 \u00B7 04:00", "—", "Due Routines",
                                        "R0", "R1", "R2", "R3", "R4", "—", "Show Mini Panel", "Open Orvane RS",
                                        "—", "Quit Orvane RS"}));
    // Headings, separators, timers and routines are there to be read and stay disabled; the three
    // commands can be clicked.
    for (const auto& entry : model.entries) {
        EXPECT_EQ(entry.isEnabled(), entry.title == "Show Mini Panel" || entry.title == "Open Orvane RS" ||
                                         entry.title == "Quit Orvane RS")
            << entry.title;
    }
}

}  // namespace
}  // namespace orvane
