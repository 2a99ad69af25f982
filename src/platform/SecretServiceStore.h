#pragma once

#include "platform/SecretServiceItemKind.h"
#include "platform/SecretStore.h"

namespace orvane {

// Keeps secrets in the desktop keyring through the Secret Service (libsecret),
// as items of one kind. It is used only while the default collection exists
// and is unlocked, as asked with a short timeout and without starting the
// service, so it never makes the desktop prompt for a password. Where no
// session bus or Secret Service answers, or the keyring is locked, it reports
// itself absent rather than failing, so the next store is used.
class SecretServiceStore final : public SecretStore {
public:
    explicit SecretServiceStore(SecretServiceItemKind kind);

    std::optional<std::string> load(const std::string& name) override;
    bool store(const std::string& name, const std::string& secret) override;
    void remove(const std::string& name) override;
    std::string whereKept() const override { return "in the desktop keyring"; }

    // How long the keyring's state is waited for.
    static constexpr int kProbeTimeoutMs = 1000;
    // How long one read or write of an unlocked keyring may take.
    static constexpr int kCallTimeoutMs = 3000;

private:
    SecretServiceItemKind kind_;
};

}  // namespace orvane
