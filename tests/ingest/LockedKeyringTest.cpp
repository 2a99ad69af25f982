// The keyring as a desktop with a locked login keyring offers it: a Secret
// Service on a private session bus whose default collection is locked. The
// store must not ask it for anything that would put a prompt on the screen.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ingest/LoopbackTokenStore.h"
#include "ingest/LoopbackTokenService.h"

namespace orvane {
namespace {

// Both the answer to ReadAlias and a path the objects are registered under, so a client that
// follows the alias reaches onCall again.
constexpr const char* kCollection = "/org/freedesktop/secrets/collection/login";

// GDBus checks calls against this description and refuses undeclared methods by itself, without
// onCall. Unlock and CreateCollection are declared although they are not granted, so that a call
// to them is noted. Properties is an interface of its own here, so Get arrives as an ordinary
// method call too.
const char* const kIntrospection = R"(<node>
  <interface name="org.freedesktop.Secret.Service">
    <method name="ReadAlias"><arg type="s" direction="in"/><arg type="o" direction="out"/></method>
    <method name="OpenSession"><arg type="s" direction="in"/><arg type="v" direction="in"/>
      <arg type="v" direction="out"/><arg type="o" direction="out"/></method>
    <method name="SearchItems"><arg type="a{ss}" direction="in"/><arg type="ao" direction="out"/>
      <arg type="ao" direction="out"/></method>
    <method name="Unlock"><arg type="ao" direction="in"/><arg type="ao" direction="out"/>
      <arg type="o" direction="out"/></method>
    <method name="CreateCollection"><arg type="a{sv}" direction="in"/><arg type="s" direction="in"/>
      <arg type="o" direction="out"/><arg type="o" direction="out"/></method>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="v" direction="out"/></method>
  </interface>
</node>)";

// A Secret Service whose default collection is locked; it notes every call.
class LockedSecretService {
public:
    // Starts a private bus, connects to it, registers the objects and takes the Secret Service
    // name. An early return leaves ready_ false, and the test is then skipped.
    LockedSecretService() {
        // The daemon prints its address and its pid, one line each, into the pipe. The shell runs
        // it in the background and waits for it, so the shell ends when the daemon does.
        std::FILE* daemon = ::popen("dbus-daemon --session --nofork --print-address=1 --print-pid=1 & wait", "r");
        char line[512] = {};
        if (daemon == nullptr || std::fgets(line, sizeof line, daemon) == nullptr) {
            return;
        }
        address_ = line;
        // fgets keeps the line feed, which is no part of the address.
        address_.erase(address_.find_last_not_of("\n") + 1);
        if (std::fgets(line, sizeof line, daemon) != nullptr) {
            daemonPid_ = std::atoi(line);
        }
        daemonPipe_ = daemon;
        GError* error = nullptr;
        // A connection made by address needs both flags: one to authenticate as a client, the
        // other to greet the bus and get the unique name without which RequestName would be
        // refused.
        connection_ = g_dbus_connection_new_for_address_sync(
            address_.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        if (connection_ == nullptr) {
            g_clear_error(&error);
            return;
        }
        info_ = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        static const GDBusInterfaceVTable vtable = {&LockedSecretService::onCall, nullptr, nullptr, {}};
        // Two paths with two interfaces each make four registrations. The this pointer goes along
        // as user data and comes back as self in onCall, so the service must stay in place while
        // calls are served.
        for (const char* path : {"/org/freedesktop/secrets", kCollection}) {
            for (int i = 0; info_->interfaces[i] != nullptr; ++i) {
                g_dbus_connection_register_object(connection_, path, info_->interfaces[i], &vtable, this, nullptr,
                                                  nullptr);
            }
        }
        // The name is taken last, so a client that finds it also finds the objects. The call waits
        // at most 2000 ms.
        GVariant* owned = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", "org.freedesktop.secrets", 0u), nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr,
            nullptr);
        if (owned != nullptr) {
            g_variant_unref(owned);
            ready_ = true;
        }
        // The object's calls are answered on the thread that made the connection's context run.
        context_ = g_main_context_ref_thread_default();
        loop_ = g_main_loop_new(context_, FALSE);
    }
    // Undoes the steps the constructor got to, hence the checks. The connection is closed while
    // its daemon still runs.
    ~LockedSecretService() {
        if (loop_ != nullptr) {
            g_main_loop_unref(loop_);
            g_main_context_unref(context_);
        }
        if (connection_ != nullptr) {
            g_dbus_connection_close_sync(connection_, nullptr, nullptr);
            g_object_unref(connection_);
        }
        if (info_ != nullptr) {
            g_dbus_node_info_unref(info_);
        }
        // A pid of 0 means that none was read, and kill with 0 would signal the test's own process
        // group.
        if (daemonPid_ > 0) {
            ::kill(daemonPid_, SIGTERM);
        }
        // pclose waits for the shell, which waits for the daemon, so the SIGTERM has to come first
        // or this would hang.
        if (daemonPipe_ != nullptr) {
            ::pclose(daemonPipe_);
        }
    }

    bool ready() const { return ready_; }
    const std::string& address() const { return address_; }
    // Answers calls on this thread until `work` returns.
    template <typename Work>
    void serveWhile(Work work) {
        // The work blocks on answers that the calling thread gives, so it needs a thread of its
        // own.
        std::thread client([&] {
            work();
            g_main_loop_quit(loop_);
        });
        g_main_loop_run(loop_);
        // Joined before returning, so the caller can read what the work wrote by reference.
        client.join();
    }
    std::vector<std::string> calls() {
        // A copy made under the lock lets the caller go through the calls without holding the
        // mutex.
        const std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    // Each branch answers the invocation exactly once; without an answer the client would wait
    // until its timeout.
    static void onCall(GDBusConnection*, const gchar*, const gchar* path, const gchar*, const gchar* method,
                       GVariant*, GDBusMethodInvocation* invocation, gpointer self) {
        auto& service = *static_cast<LockedSecretService*>(self);
        {
            // Noted before the answer is chosen, so refused calls are in the list as well.
            const std::lock_guard lock(service.mutex_);
            service.calls_.push_back(method);
        }
        const std::string name = method;
        if (name == "ReadAlias") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", kCollection));
        } else if (name == "Get" && std::string(path) == kCollection) {
            // The property name is not looked at: a Get on the collection yields true, and a Get
            // on the service path is refused below.
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", g_variant_new_boolean(TRUE)));
        } else {
            // What would lead to a prompt is refused, and noted above.
            g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.AccessDenied",
                                                       "would prompt");
        }
    }

    std::string address_;
    int daemonPid_ = 0;
    std::FILE* daemonPipe_ = nullptr;
    GDBusConnection* connection_ = nullptr;
    GDBusNodeInfo* info_ = nullptr;
    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    bool ready_ = false;
    std::mutex mutex_;
    std::vector<std::string> calls_;
};

TEST(LockedKeyringTest, ALockedKeyringIsPassedOverWithoutAskingForAnythingThatPrompts) {
    LockedSecretService service;
    if (!service.ready()) {
        GTEST_SKIP() << "no private session bus could be started";
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", service.address().c_str(), 1);
    const auto keyring = LoopbackTokenStore::keyring();
    const std::string name = loopbackTokenServiceName(LoopbackTokenService::dink);
    // Both start at values the test does not expect, so a call that never ran cannot pass for a
    // right answer.
    std::optional<std::string> loaded = "unset";
    bool stored = true;
    const auto started = std::chrono::steady_clock::now();
    service.serveWhile([&] {
        loaded = keyring->load(name);
        stored = keyring->store(name, std::string(64, 'a'));
        keyring->remove(name);
    });
    const auto took = std::chrono::steady_clock::now() - started;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");

    EXPECT_EQ(loaded, std::nullopt);
    EXPECT_FALSE(stored);
    // Only the two questions about the collection's state, once per call.
    for (const auto& call : service.calls()) {
        EXPECT_TRUE(call == "ReadAlias" || call == "Get") << call;
    }
    // load, store and remove each ask one ReadAlias and one Get, and 3 times 2 is 6. The answers
    // are thus asked for afresh in each operation.
    EXPECT_EQ(service.calls().size(), 6u);
    // A guard against waiting on a prompt, far above the 1 s the questions may take.
    EXPECT_LT(took, std::chrono::seconds(20));
}

}  // namespace
}  // namespace orvane
