// Schedules one grow-timer notification through the desktop scheduler and
// waits for the notification service to show it: a manual check of the whole
// notification path under a real session bus.
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/AppIdentity.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/StrictInteger.h"
#include "foundation/SystemClock.h"
#include "platform/TimerNotificationController.h"
#include "platform/desktop/FreedesktopNotifier.h"
#include "platform/desktop/QtWakeTimer.h"

namespace {

// Passes everything to the real notifier and reports the one notice shown.
class ReportingNotifier final : public orvane::DesktopNotifier {
public:
    // The inner notifier is shared with main, which asks that same object for its availability, so
    // the controller sees the state of the notifier that was asked.
    explicit ReportingNotifier(std::shared_ptr<orvane::FreedesktopNotifier> inner) : inner_(std::move(inner)) {}
    orvane::OrvaneNotificationPermission availability() override { return inner_->availability(); }
    // Forwards the request with the callback wrapped: the controller's own callback runs first, so
    // it has its handle before the event loop is told to stop. A handle ends the probe with exit
    // code 0, and an empty one, meaning nothing was shown, ends it with 1.
    void show(const orvane::DesktopNotification& notification, std::optional<Handle> replaces, Shown shown) override {
        inner_->show(notification, replaces, [shown = std::move(shown)](std::optional<Handle> handle) {
            if (shown) {
                shown(handle);
            }
            if (handle) {
                std::printf("shown %u\n", *handle);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            } else {
                std::fprintf(stderr, "The notification service did not show the notification.\n");
                QCoreApplication::exit(1);
            }
        });
    }
    void close(Handle handle) override { inner_->close(handle); }

private:
    std::shared_ptr<orvane::FreedesktopNotifier> inner_;
};

}  // namespace

// Arguments are read before the application object exists, so help and refusals return without
// starting an event loop. After that the work runs in callbacks: the availability answer schedules
// the timer, and the notifier's answer ends the loop.
int main(int argc, char** argv) {
    const orvane::CommandLineUsage usage(
        "Usage: orvane-notify-probe --in SECONDS LABEL\n"
        "\n"
        "Schedules a grow-timer notification \"LABEL is ready\" SECONDS from now through\n"
        "the desktop notification service, prints \"allowed\" and then \"shown N\" when the\n"
        "service showed it. Without a notification service it prints \"denied\" and exits 1.\n");
    std::optional<std::int64_t> seconds;
    std::optional<std::string> label;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (orvane::CommandLineUsage::asksForHelp(argument)) {
            return usage.showHelp();
        }
        // Takes the following argument as its value and steps over it, so "--in 5 Herbs" yields 5
        // seconds and the label "Herbs". When the option is repeated, the last value wins.
        if (argument == "--in") {
            if (i + 1 >= argc) {
                return usage.refuse("--in needs a number of seconds");
            }
            seconds = orvane::StrictInteger::parse(argv[++i]);
            if (!seconds || *seconds < 0 || *seconds > 86400) {
                return usage.refuse("--in needs a number of seconds from 0 to 86400");
            }
        } else if (!label && !argument.starts_with("-")) {
            label = std::string(argument);
        } else {
            return usage.refuse("Unknown option: " + std::string(argument));
        }
    }
    // Tests whether a value was given, not what it is, so "--in 0" is accepted.
    if (!seconds || !label) {
        return usage.refuse("Both --in SECONDS and LABEL are needed");
    }

    QCoreApplication app(argc, argv);
    auto desktop = std::make_shared<orvane::FreedesktopNotifier>();
    auto clock = std::make_shared<orvane::SystemClock>();
    orvane::TimerNotificationController controller({.notifier = std::make_shared<ReportingNotifier>(desktop),
                                                    .wakeTimer = std::make_shared<orvane::QtWakeTimer>(),
                                                    .clock = clock,
                                                    .calendar = nullptr,
                                                    .applicationID = orvane::kAppId,
                                                    .newNoticeID = nullptr});
    // The callback holds main's locals by reference, which works because main stays inside exec()
    // while the loop delivers answers.
    desktop->checkAvailability([&](orvane::OrvaneNotificationPermission answer) {
        if (answer != orvane::OrvaneNotificationPermission::allowed) {
            std::printf("denied\n");
            std::fflush(stdout);
            QCoreApplication::exit(1);
            return;
        }
        std::printf("allowed\n");
        std::fflush(stdout);
        // One reading of the clock serves both times, so the timer spans exactly the requested
        // seconds.
        const auto now = clock->now();
        controller.schedule(orvane::GrowTimer{.id = "probe",
                                              .profileID = "",
                                              .kind = "probe",
                                              .label = *label,
                                              .startedAt = now,
                                              .readyAt = now + std::chrono::seconds(*seconds),
                                              .isNotified = false,
                                              .isDismissed = false},
                            orvane::NotificationPreferences{.enabled = true, .quietHours = std::nullopt});
    });
    // Never hangs: a service that never answers ends the probe too.
    QTimer::singleShot(std::chrono::seconds(*seconds + 10), &app, [] {
        // The limit counts from program start: "--in 5" gives up after 15 seconds, leaving ten for
        // the service to answer.
        std::fprintf(stderr, "No notification was shown in time.\n");
        QCoreApplication::exit(1);
    });
    // Returns the code passed to QCoreApplication::exit, so the callbacks above decide the
    // process's exit status.
    return app.exec();
}
