#include "platform/SecretServiceStore.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <string_view>
#include <utility>

#include "platform/SecretStoreError.h"

namespace orvane {

namespace {

// Points at the kind's text; built for each call, which is all it must outlive.
SecretSchema schemaOf(const SecretServiceItemKind& kind) {
    return {
        kind.schemaName.c_str(),
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
}

// Without a session bus the library would try to start one; there is then
// simply no keyring to use.
bool sessionBusReachable() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPointer = std::unique_ptr<GError, ErrorFree>;

// Bus-level failures mean nobody answers for the keyring; anything else is a
// real storage failure.
bool meansUnavailable(const GError* error) {
    return error->domain == G_DBUS_ERROR || (error->domain == G_IO_ERROR && error->code != G_IO_ERROR_CANCELLED);
}

struct VariantFree {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
using VariantPointer = std::unique_ptr<GVariant, VariantFree>;

struct ObjectFree {
    void operator()(gpointer object) const { g_object_unref(object); }
};

// Whether the keyring's default collection exists and is unlocked, asked
// directly over the bus with a short timeout and without starting the
// service: any call of the library on a missing or locked collection would
// put a password prompt on the desktop (or wait for one, headless).
bool defaultCollectionUnlocked() {
    GError* rawError = nullptr;
    std::unique_ptr<GDBusConnection, ObjectFree> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &rawError));
    ErrorPointer busError(rawError);
    if (!bus) {
        return false;
    }
    constexpr const char* kService = "org.freedesktop.secrets";
    const auto call = [&](const char* path, const char* interface, const char* method, GVariant* arguments,
                          const GVariantType* reply) {
        GError* callError = nullptr;
        VariantPointer result(g_dbus_connection_call_sync(bus.get(), kService, path, interface, method, arguments,
                                                          reply, G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                                          SecretServiceStore::kProbeTimeoutMs, nullptr, &callError));
        ErrorPointer error(callError);
        return result;
    };
    const auto alias = call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "ReadAlias",
                            g_variant_new("(s)", "default"), G_VARIANT_TYPE("(o)"));
    if (!alias) {
        return false;
    }
    const gchar* collection = nullptr;
    g_variant_get(alias.get(), "(&o)", &collection);
    if (collection == nullptr || std::string_view(collection) == "/") {
        return false;  // no default collection: making one would prompt for a password
    }
    const auto locked =
        call(collection, "org.freedesktop.DBus.Properties", "Get",
             g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"), G_VARIANT_TYPE("(v)"));
    if (!locked) {
        return false;
    }
    GVariant* rawValue = nullptr;
    g_variant_get(locked.get(), "(v)", &rawValue);
    VariantPointer value(rawValue);
    return value && g_variant_is_of_type(value.get(), G_VARIANT_TYPE_BOOLEAN) && !g_variant_get_boolean(value.get());
}

bool keyringUsable() { return sessionBusReachable() && defaultCollectionUnlocked(); }

// Cancels the library's call once it has waited its time: an unlocked keyring
// answers at once, so a call still waiting is stuck, and the next store is used.
class CallDeadline {
public:
    CallDeadline() : cancellable_(g_cancellable_new()) {
        waiter_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, std::chrono::milliseconds(SecretServiceStore::kCallTimeoutMs),
                                [this] { return finished_; })) {
                g_cancellable_cancel(cancellable_);
            }
        });
    }
    ~CallDeadline() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        waiter_.join();
        g_object_unref(cancellable_);
    }
    CallDeadline(const CallDeadline&) = delete;
    CallDeadline& operator=(const CallDeadline&) = delete;

    GCancellable* get() const { return cancellable_; }

private:
    GCancellable* cancellable_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread waiter_;
};

// Bus-level failures and calls cut short by their deadline mean the keyring
// cannot be used now; anything else is a real storage failure.
bool meansUnusable(const GError* error) {
    return meansUnavailable(error) || (error->domain == G_IO_ERROR && error->code == G_IO_ERROR_CANCELLED);
}

}  // namespace

SecretServiceStore::SecretServiceStore(SecretServiceItemKind kind) : kind_(std::move(kind)) {}

std::optional<std::string> SecretServiceStore::load(const std::string& name) {
    if (!keyringUsable()) {
        return std::nullopt;
    }
    const auto schema = schemaOf(kind_);
    GError* rawError = nullptr;
    const CallDeadline deadline;
    gchar* secret = secret_password_lookup_sync(&schema, deadline.get(), &rawError, "service", name.c_str(), "account",
                                                kind_.account.c_str(), nullptr);
    ErrorPointer error(rawError);
    if (error) {
        if (meansUnusable(error.get())) {
            return std::nullopt;
        }
        throw SecretStoreError();
    }
    if (secret == nullptr) {
        return std::nullopt;
    }
    std::string text(secret);
    secret_password_free(secret);
    return text;
}

bool SecretServiceStore::store(const std::string& name, const std::string& secret) {
    if (!keyringUsable()) {
        return false;
    }
    const auto schema = schemaOf(kind_);
    const std::string label = kind_.labelPrefix + " (" + name + ")";
    GError* rawError = nullptr;
    const CallDeadline deadline;
    const gboolean stored =
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), deadline.get(),
                                   &rawError, "service", name.c_str(), "account", kind_.account.c_str(), nullptr);
    ErrorPointer error(rawError);
    if (error && meansUnusable(error.get())) {
        return false;
    }
    if (error || !stored) {
        throw SecretStoreError();
    }
    return true;
}

void SecretServiceStore::remove(const std::string& name) {
    if (!keyringUsable()) {
        return;
    }
    const auto schema = schemaOf(kind_);
    GError* rawError = nullptr;
    const CallDeadline deadline;
    secret_password_clear_sync(&schema, deadline.get(), &rawError, "service", name.c_str(), "account", kind_.account.c_str(),
                               nullptr);
    ErrorPointer error(rawError);
    if (error && !meansUnusable(error.get())) {
        throw SecretStoreError();
    }
}

}  // namespace orvane
