#pragma once

#include "ingest/LoopbackTokenBackend.h"

namespace orvane {

// Keeps the tokens in the desktop keyring through the Secret Service, as items
// with the attributes "service" (the route's service name) and "account".
// Where no session bus or Secret Service answers, it reports itself absent
// rather than failing, so the next backend is used.
class SecretServiceTokenBackend final : public LoopbackTokenBackend {
public:
    std::optional<std::string> load(LoopbackTokenService service) override;
    bool store(LoopbackTokenService service, const std::string& token) override;
    void remove(LoopbackTokenService service) override;
};

}  // namespace orvane
