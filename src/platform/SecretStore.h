#pragma once

#include <optional>
#include <string>

namespace orvane {

// One place secrets can be kept, each under a name. Failures are
// SecretStoreError; a store that is not there to ask is no failure.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The stored text, or nothing when there is no item or the store is not
    // there to ask.
    virtual std::optional<std::string> load(const std::string& name) = 0;
    // Stores the secret, replacing an earlier one; false when the store is
    // not there to take it.
    virtual bool store(const std::string& name, const std::string& secret) = 0;
    // Removes the item; a missing item or store is no failure.
    virtual void remove(const std::string& name) = 0;
    // Where a kept secret lives, in the player's words ("in the desktop keyring").
    virtual std::string whereKept() const { return "in a secret store"; }
};

}  // namespace orvane
