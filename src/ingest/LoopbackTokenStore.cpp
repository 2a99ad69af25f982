/*
 * Looks up, creates and replaces path tokens across an ordered list of secret stores. Both public
 * calls turn the route into its service name and hand over to a private helper; a lookup that
 * finds nothing usable falls through to the same code that makes a replacement. Each success notes
 * in keptIn_ which store holds the token, and whereKept() reads that note back. The mutex covers
 * only this map, so slow store calls run without it.
 */
#include "ingest/LoopbackTokenStore.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include "foundation/AppIdentity.h"
#include "foundation/AppLog.h"
#include "ingest/DinkConnectionError.h"
#include "platform/SecretServiceStore.h"
#include "platform/SecretStoreError.h"

namespace orvane {

LoopbackTokenStore::LoopbackTokenStore(std::vector<std::shared_ptr<SecretStore>> stores) : stores_(std::move(stores)) {}

std::shared_ptr<LoopbackTokenStore> LoopbackTokenStore::systemDefault(const std::filesystem::path& dataDirectory) {
    return std::make_shared<LoopbackTokenStore>(
        std::vector<std::shared_ptr<SecretStore>>{keyring(), tokenFiles(dataDirectory)});
}

std::shared_ptr<LoopbackTokenStore> LoopbackTokenStore::keyringOnly() {
    return std::make_shared<LoopbackTokenStore>(std::vector<std::shared_ptr<SecretStore>>{keyring()});
}

std::shared_ptr<SecretStore> LoopbackTokenStore::keyring() {
    return std::make_shared<SecretServiceStore>(SecretServiceItemKind{
        .schemaName = std::string(kAppId) + ".IngestToken",
        .account = kLoopbackTokenAccount,
        .labelPrefix = std::string(kAppDisplayName) + " ingest token",
    });
}

std::shared_ptr<FileSecretStore> LoopbackTokenStore::tokenFiles(const std::filesystem::path& dataDirectory) {
    return std::make_shared<FileSecretStore>(dataDirectory / "IngestTokens");
}

std::string LoopbackTokenStore::resolve(LoopbackTokenService service) {
    try {
        return resolveFromStores(loopbackTokenServiceName(service));
    } catch (const SecretStoreError&) {
        throw DinkConnectionError(DinkConnectionError::Kind::tokenStorageFailed);
    }
}

std::string LoopbackTokenStore::regenerate(LoopbackTokenService service) {
    try {
        return regenerateInStores(loopbackTokenServiceName(service));
    } catch (const SecretStoreError&) {
        throw DinkConnectionError(DinkConnectionError::Kind::tokenStorageFailed);
    }
}

// A store that throws ends the search, so the error reaches the caller and no replacement token is
// made while an existing one may merely be unreadable.
std::string LoopbackTokenStore::resolveFromStores(const std::string& name) {
    for (const auto& store : stores_) {
        // Malformed text counts as no token, and the search goes on to the next store.
        if (auto token = store->load(name); token && isWellFormed(*token)) {
            const std::lock_guard lock(mutex_);
            keptIn_[name] = store->whereKept();
            return *token;
        }
    }
    return regenerateInStores(name);
}

std::string LoopbackTokenStore::regenerateInStores(const std::string& name) {
    const auto token = generateToken();
    // The search has a side effect: each store is offered the token in order, and the first to
    // return true ends it, so later stores are never written. With a keyring that returns false,
    // the file store becomes the keeper.
    const auto keeper =
        std::find_if(stores_.begin(), stores_.end(), [&](const auto& store) { return store->store(name, token); });
    if (keeper == stores_.end()) {
        throw DinkConnectionError(DinkConnectionError::Kind::tokenStorageFailed);
    }
    {
        const std::lock_guard lock(mutex_);
        keptIn_[name] = (*keeper)->whereKept();
    }
    // Copies elsewhere have to go because resolve() takes the first well-formed token it meets.
    // The removal comes after the new token is stored, so a failed store leaves the old one in
    // place.
    for (auto other = stores_.begin(); other != stores_.end(); ++other) {
        if (other != keeper) {
            try {
                (*other)->remove(name);
            } catch (const SecretStoreError& error) {
                // Best effort: the new token is already kept.
                AppLog::warning("tokens", std::string("An older token copy was not removed: ") + error.what());
            }
        }
    }
    return token;
}

std::optional<std::string> LoopbackTokenStore::whereKept(LoopbackTokenService service) const {
    const std::lock_guard lock(mutex_);
    const auto kept = keptIn_.find(loopbackTokenServiceName(service));
    if (kept == keptIn_.end()) {
        // Nothing is recorded until a resolve or regenerate has succeeded for this route in this
        // object.
        return std::nullopt;
    }
    return kept->second;
}

bool LoopbackTokenStore::isWellFormed(std::string_view token) {
    // Upper-case digits are refused, since generateToken() writes only lower-case ones.
    return token.size() == 64 && std::all_of(token.begin(), token.end(),
                                             [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string LoopbackTokenStore::generateToken() {
    std::array<unsigned char, 32> bytes{};
    // RAND_bytes reports success as exactly 1; on other results the buffer must not be used as a
    // token.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw DinkConnectionError(DinkConnectionError::Kind::tokenGenerationFailed);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    token.reserve(64);
    for (const auto byte : bytes) {
        // The high half of the byte goes first, so 0xA7 becomes "a7" and 32 bytes give the 64
        // digits isWellFormed() asks for.
        token.push_back(kHex[byte >> 4]);
        token.push_back(kHex[byte & 0x0F]);
    }
    return token;
}

}  // namespace orvane
