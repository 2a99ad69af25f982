#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/LoopbackTokenBackend.h"
#include "ingest/LoopbackTokenService.h"

namespace orvane {

// Resolves and replaces the path tokens of the ingest routes. Tokens are
// 64 lower-case hex digits of 32 random bytes, made on this machine.
// Thread-safe as far as its backends are; called off the owner's thread.
class LoopbackTokenStore {
public:
    // Backends in order of preference.
    explicit LoopbackTokenStore(std::vector<std::shared_ptr<LoopbackTokenBackend>> backends);

    // The Secret Service, then a 0600 file in the data folder.
    static std::shared_ptr<LoopbackTokenStore> systemDefault(const std::filesystem::path& dataDirectory);

    // The first well-formed stored token in order of preference; a new one
    // when none is stored or the stored text is malformed.
    std::string resolve(LoopbackTokenService service);
    // A new token, stored in the first backend that takes it and only then
    // removed from the others.
    std::string regenerate(LoopbackTokenService service);

    static bool isWellFormed(std::string_view token);

private:
    static std::string generateToken();

    std::vector<std::shared_ptr<LoopbackTokenBackend>> backends_;
};

}  // namespace orvane
