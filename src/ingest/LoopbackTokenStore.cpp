#include "ingest/LoopbackTokenStore.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include "ingest/DinkConnectionError.h"
#include "ingest/FileTokenBackend.h"
#include "ingest/SecretServiceTokenBackend.h"

namespace orvane {

LoopbackTokenStore::LoopbackTokenStore(std::vector<std::shared_ptr<LoopbackTokenBackend>> backends)
    : backends_(std::move(backends)) {}

std::shared_ptr<LoopbackTokenStore> LoopbackTokenStore::systemDefault(const std::filesystem::path& dataDirectory) {
    return std::make_shared<LoopbackTokenStore>(std::vector<std::shared_ptr<LoopbackTokenBackend>>{
        std::make_shared<SecretServiceTokenBackend>(), std::make_shared<FileTokenBackend>(dataDirectory)});
}

std::string LoopbackTokenStore::resolve(LoopbackTokenService service) {
    for (const auto& backend : backends_) {
        if (auto token = backend->load(service); token && isWellFormed(*token)) {
            return *token;
        }
    }
    return regenerate(service);
}

std::string LoopbackTokenStore::regenerate(LoopbackTokenService service) {
    const auto token = generateToken();
    const auto keeper = std::find_if(backends_.begin(), backends_.end(),
                                     [&](const auto& backend) { return backend->store(service, token); });
    if (keeper == backends_.end()) {
        throw DinkConnectionError(DinkConnectionError::Kind::tokenStorageFailed);
    }
    for (auto other = backends_.begin(); other != backends_.end(); ++other) {
        if (other != keeper) {
            try {
                (*other)->remove(service);
            } catch (const DinkConnectionError&) {
                // Best effort: the new token is already kept.
            }
        }
    }
    return token;
}

bool LoopbackTokenStore::isWellFormed(std::string_view token) {
    return token.size() == 64 &&
           std::all_of(token.begin(), token.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string LoopbackTokenStore::generateToken() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw DinkConnectionError(DinkConnectionError::Kind::tokenGenerationFailed);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    token.reserve(64);
    for (const auto byte : bytes) {
        token.push_back(kHex[byte >> 4]);
        token.push_back(kHex[byte & 0x0F]);
    }
    return token;
}

}  // namespace orvane
