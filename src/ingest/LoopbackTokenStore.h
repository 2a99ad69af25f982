#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/LoopbackTokenService.h"
#include "platform/FileSecretStore.h"
#include "platform/SecretStore.h"

namespace orvane {

// Resolves and replaces the path tokens of the ingest routes. Tokens are
// 64 lower-case hex digits of 32 random bytes, made on this machine, and kept
// under the route's service name. Secret store failures become
// DinkConnectionError (tokenStorageFailed). Thread-safe as far as its stores
// are; called off the owner's thread.
class LoopbackTokenStore {
public:
    // Stores in order of preference.
    explicit LoopbackTokenStore(std::vector<std::shared_ptr<SecretStore>> stores);

    // The Secret Service, then a 0600 file in the data folder.
    static std::shared_ptr<LoopbackTokenStore> systemDefault(const std::filesystem::path& dataDirectory);
    // The Secret Service alone, for a process without a data folder.
    static std::shared_ptr<LoopbackTokenStore> keyringOnly();

    // The keyring items of the tokens: schema "<app id>.IngestToken", account
    // "localhost-ingest-token".
    static std::shared_ptr<SecretStore> keyring();
    // One 0600 file per token in the data folder's "IngestTokens".
    static std::shared_ptr<FileSecretStore> tokenFiles(const std::filesystem::path& dataDirectory);

    // The first well-formed stored token in order of preference; a new one
    // when none is stored or the stored text is malformed.
    std::string resolve(LoopbackTokenService service);
    // A new token, stored in the first store that takes it and only then
    // removed from the others.
    std::string regenerate(LoopbackTokenService service);

    static bool isWellFormed(std::string_view token);

    // Where the route's token was found or last stored, in the player's
    // words; absent before the first resolve.
    std::optional<std::string> whereKept(LoopbackTokenService service) const;

private:
    std::string resolveFromStores(const std::string& name);
    std::string regenerateInStores(const std::string& name);
    static std::string generateToken();

    std::vector<std::shared_ptr<SecretStore>> stores_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> keptIn_;
};

}  // namespace orvane
