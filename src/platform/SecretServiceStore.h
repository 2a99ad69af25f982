#pragma once

#include "platform/SecretServiceItemKind.h"
#include "platform/SecretStore.h"

namespace orvane {

// Keeps secrets in the desktop keyring through the Secret Service (libsecret),
// as items of one kind. Where no session bus or Secret Service answers, it
// reports itself absent rather than failing, so the next store is used.
class SecretServiceStore final : public SecretStore {
public:
    explicit SecretServiceStore(SecretServiceItemKind kind);

    std::optional<std::string> load(const std::string& name) override;
    bool store(const std::string& name, const std::string& secret) override;
    void remove(const std::string& name) override;

private:
    SecretServiceItemKind kind_;
};

}  // namespace orvane
