/*
 * Keeps path tokens in the desktop keyring through libsecret's blocking calls. Load, store and
 * remove share one course: give up quietly without a session bus, make the call with the same
 * schema and attributes, then sort the error. An unreachable keyring gives the same mild result as
 * a missing bus, while other errors are thrown as DinkConnectionError. The service and account
 * attributes together pick out one item, so all three calls must pass the same pair.
 */
#include "ingest/SecretServiceTokenBackend.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "foundation/AppIdentity.h"
#include "ingest/DinkConnectionError.h"

namespace orvane {

namespace {

// The schema keeps a bare pointer into name, so both are static and name is built first. The entry
// with a null name ends the attribute list.
const SecretSchema* tokenSchema() {
    static const std::string name = std::string(kAppId) + ".IngestToken";
    static const SecretSchema schema = {
        name.c_str(),
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

// Without a session bus the library would try to start one; there is then
// simply no keyring to use.
bool sessionBusReachable() {
    // A non-empty address is enough here; whether anything answers there shows only in the call
    // itself.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    // The overload taking an error code returns false when the path cannot be examined, where the
    // other would throw.
    return runtime != nullptr && *runtime != '\0' && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPointer = std::unique_ptr<GError, ErrorFree>;

// Bus-level failures mean nobody answers for the keyring; anything else is a
// real storage failure.
bool meansUnavailable(const GError* error) {
    // G_DBUS_ERROR covers replies such as an unknown service, and G_IO_ERROR covers a refused
    // connection. A cancelled call is left out, and so are errors in libsecret's own domain, which
    // therefore end in an exception.
    return error->domain == G_DBUS_ERROR || (error->domain == G_IO_ERROR && error->code != G_IO_ERROR_CANCELLED);
}

}  // namespace

std::optional<std::string> SecretServiceTokenBackend::load(LoopbackTokenService service) {
    if (!sessionBusReachable()) {
        return std::nullopt;
    }
    const auto serviceName = loopbackTokenServiceName(service);
    GError* rawError = nullptr;
    // The attributes are a variadic list of name and value pairs that must end with nullptr and
    // use the names and types of the schema.
    gchar* secret = secret_password_lookup_sync(tokenSchema(), nullptr, &rawError, "service", serviceName.c_str(),
                                                "account", kLoopbackTokenAccount, nullptr);
    // Takes ownership at once, so the error is freed on every return and throw below; a null
    // pointer is fine and means no error.
    ErrorPointer error(rawError);
    if (error) {
        if (meansUnavailable(error.get())) {
            return std::nullopt;
        }
        throw DinkConnectionError(DinkConnectionError::Kind::tokenStorageFailed);
    }
    // No secret and no error means that no item matches.
    if (secret == nullptr) {
        return std::nullopt;
    }
    std::string token(secret);
    // The text belongs to libsecret's allocator and is released with its own function once copied
    // into the string.
    secret_password_free(secret);
    return token;
}

bool SecretServiceTokenBackend::store(LoopbackTokenService service, const std::string& token) {
    if (!sessionBusReachable()) {
        return false;
    }
    const auto serviceName = loopbackTokenServiceName(service);
    // The label is what keyring programs show to people; lookups go by the attributes alone.
    const std::string label = std::string(kAppDisplayName) + " ingest token (" + serviceName + ")";
    GError* rawError = nullptr;
    // An item with the same attributes is replaced, so a route does not collect several tokens.
    const gboolean stored =
        secret_password_store_sync(tokenSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), token.c_str(), nullptr,
                                   &rawError, "service", serviceName.c_str(), "account", kLoopbackTokenAccount, nullptr);
    ErrorPointer error(rawError);
    if (error && meansUnavailable(error.get())) {
        return false;
    }
    // Comes after the test for an unreachable keyring, so what remains is a keyring that answered
    // but did not store the token.
    if (error || !stored) {
        throw DinkConnectionError(DinkConnectionError::Kind::tokenStorageFailed);
    }
    return true;
}

void SecretServiceTokenBackend::remove(LoopbackTokenService service) {
    if (!sessionBusReachable()) {
        return;
    }
    const auto serviceName = loopbackTokenServiceName(service);
    GError* rawError = nullptr;
    // The returned flag is not used, because it is also false when there was nothing to remove;
    // only the error tells a failure apart.
    secret_password_clear_sync(tokenSchema(), nullptr, &rawError, "service", serviceName.c_str(), "account",
                               kLoopbackTokenAccount, nullptr);
    ErrorPointer error(rawError);
    if (error && !meansUnavailable(error.get())) {
        throw DinkConnectionError(DinkConnectionError::Kind::tokenStorageFailed);
    }
}

}  // namespace orvane
