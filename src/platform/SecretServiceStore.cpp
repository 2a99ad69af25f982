#include "platform/SecretServiceStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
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

}  // namespace

SecretServiceStore::SecretServiceStore(SecretServiceItemKind kind) : kind_(std::move(kind)) {}

std::optional<std::string> SecretServiceStore::load(const std::string& name) {
    if (!sessionBusReachable()) {
        return std::nullopt;
    }
    const auto schema = schemaOf(kind_);
    GError* rawError = nullptr;
    gchar* secret = secret_password_lookup_sync(&schema, nullptr, &rawError, "service", name.c_str(), "account",
                                                kind_.account.c_str(), nullptr);
    ErrorPointer error(rawError);
    if (error) {
        if (meansUnavailable(error.get())) {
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
    if (!sessionBusReachable()) {
        return false;
    }
    const auto schema = schemaOf(kind_);
    const std::string label = kind_.labelPrefix + " (" + name + ")";
    GError* rawError = nullptr;
    const gboolean stored =
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                   &rawError, "service", name.c_str(), "account", kind_.account.c_str(), nullptr);
    ErrorPointer error(rawError);
    if (error && meansUnavailable(error.get())) {
        return false;
    }
    if (error || !stored) {
        throw SecretStoreError();
    }
    return true;
}

void SecretServiceStore::remove(const std::string& name) {
    if (!sessionBusReachable()) {
        return;
    }
    const auto schema = schemaOf(kind_);
    GError* rawError = nullptr;
    secret_password_clear_sync(&schema, nullptr, &rawError, "service", name.c_str(), "account", kind_.account.c_str(),
                               nullptr);
    ErrorPointer error(rawError);
    if (error && !meansUnavailable(error.get())) {
        throw SecretStoreError();
    }
}

}  // namespace orvane
