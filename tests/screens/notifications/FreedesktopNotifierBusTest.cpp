// The notifier against a stand-in notification service on a private session
// bus: CTest runs these under dbus-run-session; without a bus they skip.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <future>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/FreedesktopNotifier.h"

namespace orvane {

struct ReceivedNotify {
    QString appName;
    uint replacesId = 0;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

// Qt exports the slots under the interface named in the class info, which is the one the notifier
// calls. Slot names become the D-Bus member names and parameter types their signature, so renaming
// a slot or changing a type breaks the call.
class StandInNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Empty unless a test fills it, so by default this is a service that does not announce markup.
    QStringList capabilities;
    std::vector<ReceivedNotify> notifies;
    std::vector<uint> closed;
    // Raised before it is used, so the first new notification gets 42.
    uint nextId = 41;

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    // The return value and the three reference parameters all travel in the reply, as four strings
    // with the return value first.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout) {
        notifies.push_back({appName, replacesId, icon, summary, body, actions, hints, expireTimeout});
        // A replacement keeps its id, and only a new notification takes the next one: a first call
        // gets 42, replacing 42 gives 42 again, and the next new call gets 43.
        return replacesId != 0 ? replacesId : ++nextId;
    }
    void CloseNotification(uint id) { closed.push_back(id); }
};

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString servicePath = QStringLiteral("/org/freedesktop/Notifications");

bool spinUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

class FreedesktopNotifierBus : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable is tested first, so without an address the session bus is not even opened.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || !QDBusConnection::sessionBus().isConnected()) {
            GTEST_SKIP() << "no session bus; CTest runs these under dbus-run-session";
        }
        // A named connection of its own gives the service a bus identity apart from the shared
        // session connection.
        serviceBus_.emplace(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in")));
        // The object is in place before the name is claimed, so whoever sees the name can already
        // call the object.
        ASSERT_TRUE(serviceBus_->registerObject(servicePath, &service_, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serviceBus_->registerService(serviceName));
    }

    // Runs after a skipped SetUp too, when the connection was never made, hence the test. Giving
    // up the service name and the connection name lets the next test claim both afresh.
    void TearDown() override {
        if (serviceBus_) {
            serviceBus_->unregisterService(serviceName);
            serviceBus_->unregisterObject(servicePath);
            QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
        }
    }

    // The C++ type of each argument decides its D-Bus type, so ids must be passed as uint; a plain
    // 999 would go out as a signed integer.
    void emitSignal(const QString& name, const QList<QVariant>& arguments) {
        auto signal = QDBusMessage::createSignal(servicePath, serviceName, name);
        signal.setArguments(arguments);
        serviceBus_->send(signal);
    }

    // Turns the notifier's callback into a return value. The flag is separate from the handle
    // because an answer may carry no handle, and an empty handle alone could not be told from no
    // answer yet.
    std::optional<DesktopNotifier::Handle> showAndWait(FreedesktopNotifier& notifier,
                                                       const DesktopNotification& notification,
                                                       std::optional<DesktopNotifier::Handle> replaces = std::nullopt) {
        bool answered = false;
        std::optional<DesktopNotifier::Handle> handle;
        notifier.show(notification, replaces, [&](std::optional<DesktopNotifier::Handle> shown) {
            answered = true;
            handle = shown;
        });
        EXPECT_TRUE(spinUntil([&] { return answered; }));
        return handle;
    }

    StandInNotificationService service_;
    std::optional<QDBusConnection> serviceBus_;
};

DesktopNotification herbNotice(std::string body = "Ranarr weed in Catherby is ready.") {
    DesktopNotification notification;
    notification.title = "Herb patch ready";
    notification.body = std::move(body);
    return notification;
}

TEST_F(FreedesktopNotifierBus, NotifyCarriesTheApplicationItsEntryAndADefaultAction) {
    FreedesktopNotifier notifier;
    const auto handle = showAndWait(notifier, herbNotice());

    ASSERT_EQ(service_.notifies.size(), 1U);
    const auto& sent = service_.notifies.front();
    EXPECT_EQ(handle, std::optional<DesktopNotifier::Handle>(42));
    EXPECT_EQ(sent.appName, QStringLiteral("Orvane RS"));
    EXPECT_EQ(sent.replacesId, 0U);
    EXPECT_EQ(sent.icon, QStringLiteral("orvane-rs"));
    EXPECT_EQ(sent.summary, QStringLiteral("Herb patch ready"));
    EXPECT_EQ(sent.body, QStringLiteral("Ranarr weed in Catherby is ready."));
    // Actions are a flat list of key and label pairs, so this is one action with the key
    // "default", the key the click test sends back.
    EXPECT_EQ(sent.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Orvane RS")}));
    EXPECT_EQ(sent.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("orvane-rs"));
    EXPECT_EQ(sent.expireTimeout, -1);
}

TEST_F(FreedesktopNotifierBus, TheBodyIsEscapedOnlyForAServiceThatReadsMarkup) {
    const std::string body = "Kill <Vorkath> & loot > 1M";
    {
        // Each half builds its own notifier after the capabilities are set, so the result does not
        // depend on whether a notifier remembers an earlier answer.
        FreedesktopNotifier plain;
        showAndWait(plain, herbNotice(body));
    }
    service_.capabilities = {QStringLiteral("body"), QStringLiteral("body-markup")};
    {
        FreedesktopNotifier markup;
        showAndWait(markup, herbNotice(body));
    }
    ASSERT_EQ(service_.notifies.size(), 2U);
    EXPECT_EQ(service_.notifies[0].body, QString::fromStdString(body));
    // Each special character is escaped once: the ampersand that begins &lt; is not turned into
    // &amp; again.
    EXPECT_EQ(service_.notifies[1].body, QStringLiteral("Kill &lt;Vorkath&gt; &amp; loot &gt; 1M"));
    EXPECT_EQ(service_.notifies[1].summary, QStringLiteral("Herb patch ready"));
}

TEST_F(FreedesktopNotifierBus, ReplacingAndClosingUseOnlyHandlesTheServiceGaveUs) {
    FreedesktopNotifier notifier;
    const auto first = showAndWait(notifier, herbNotice());
    ASSERT_TRUE(first);
    showAndWait(notifier, herbNotice(), first);
    // A handle the service never gave us is not passed on as one to replace.
    showAndWait(notifier, herbNotice(), DesktopNotifier::Handle{7});

    ASSERT_EQ(service_.notifies.size(), 3U);
    EXPECT_EQ(service_.notifies[1].replacesId, *first);
    // Zero asks for a new notification, so the unknown handle 7 ends up as an ordinary new one.
    EXPECT_EQ(service_.notifies[2].replacesId, 0U);

    notifier.close(*first);
    EXPECT_TRUE(spinUntil([&] { return !service_.closed.empty(); }));
    EXPECT_EQ(service_.closed, std::vector<uint>{*first});
}

TEST_F(FreedesktopNotifierBus, ClosedAndClickedSignalsAreHeardOnlyForOurNotifications) {
    FreedesktopNotifier notifier;
    std::vector<DesktopNotifier::Handle> closedHandles;
    int activations = 0;
    notifier.onClosed = [&](DesktopNotifier::Handle handle) { closedHandles.push_back(handle); };
    notifier.onActivated = [&] { ++activations; };
    const auto ours = showAndWait(notifier, herbNotice());
    ASSERT_TRUE(ours);

    // The two signals that must be ignored go first. Messages from one connection keep their
    // order, so once the last one has been heard the others have been handled as well.
    emitSignal(QStringLiteral("ActionInvoked"), {uint{999}, QStringLiteral("default")});
    emitSignal(QStringLiteral("ActionInvoked"), {*ours, QStringLiteral("other")});
    emitSignal(QStringLiteral("ActionInvoked"), {*ours, QStringLiteral("default")});
    EXPECT_TRUE(spinUntil([&] { return activations == 1; }));

    emitSignal(QStringLiteral("NotificationClosed"), {uint{999}, uint{2}});
    emitSignal(QStringLiteral("NotificationClosed"), {*ours, uint{2}});
    EXPECT_TRUE(spinUntil([&] { return !closedHandles.empty(); }));
    EXPECT_EQ(closedHandles, std::vector<DesktopNotifier::Handle>{*ours});
    // Checked again at the end because the wait above stops at the first count of 1, which a
    // wrongly accepted signal could also have produced.
    EXPECT_EQ(activations, 1);
}

TEST_F(FreedesktopNotifierBus, AvailabilityFollowsWhetherTheServiceAnswers) {
    FreedesktopNotifier notifier;
    // It waits for the answer, so it is asked from a worker as the application does.
    auto ask = [&] {
        auto answer = std::async(std::launch::async, [&] { return notifier.availability(); });
        spinUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return answer.get();
    };
    EXPECT_EQ(ask(), OrvaneNotificationPermission::allowed);

    // Only the name goes; the object and its connection stay, so the answer changes because nobody
    // owns the name.
    serviceBus_->unregisterService(serviceName);
    EXPECT_EQ(ask(), OrvaneNotificationPermission::denied);
}

}  // namespace
}  // namespace orvane

#include "FreedesktopNotifierBusTest.moc"
