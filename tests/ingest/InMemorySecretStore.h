/*
 * Stands in for a secret store in tests, holding the items in a map behind one mutex so that
 * several threads may use it. The overridden methods obey the switches for being unavailable or
 * failing, whereas put and item go straight to the map, so a test can prepare or inspect it in any
 * state.
 */
#pragma once

#include <map>
#include <mutex>

#include "ingest/LoopbackTokenService.h"
#include "platform/SecretStore.h"
#include "platform/SecretStoreError.h"

namespace orvane::testing {

// A secret store in memory that can be switched off or made to fail. Its
// items can be reached by the token route they belong to.
class InMemorySecretStore final : public SecretStore {
public:
    // Failing is checked first, so it throws even when the store is also unavailable. An
    // unavailable store and a missing name both give an empty optional.
    std::optional<std::string> load(const std::string& name) override {
        std::lock_guard lock(mutex_);
        failIfAsked();
        const auto item = items_.find(name);
        return available_ && item != items_.end() ? std::optional(item->second) : std::nullopt;
    }
    // When unavailable it returns false and leaves an earlier secret under that name untouched.
    bool store(const std::string& name, const std::string& secret) override {
        std::lock_guard lock(mutex_);
        failIfAsked();
        if (available_) {
            items_[name] = secret;
        }
        return available_;
    }
    // Availability is not consulted, so removal works while the store is switched off. Either
    // failure switch throws before the erase and the item stays; a missing name is no error.
    void remove(const std::string& name) override {
        std::lock_guard lock(mutex_);
        failIfAsked();
        if (failingRemovals_) {
            throw SecretStoreError();
        }
        items_.erase(name);
    }

    // The key comes from loopbackTokenServiceName, so load finds the token under that same name.
    void put(LoopbackTokenService service, std::string token) {
        std::lock_guard lock(mutex_);
        items_[loopbackTokenServiceName(service)] = std::move(token);
    }
    std::optional<std::string> item(LoopbackTokenService service) {
        std::lock_guard lock(mutex_);
        const auto found = items_.find(loopbackTokenServiceName(service));
        return found == items_.end() ? std::nullopt : std::optional(found->second);
    }
    void setAvailable(bool available) {
        std::lock_guard lock(mutex_);
        available_ = available;
    }
    void setFailing(bool failing) {
        std::lock_guard lock(mutex_);
        failing_ = failing;
    }
    // Only removals fail, as when an older copy cannot be deleted.
    void setFailingRemovals(bool failing) {
        std::lock_guard lock(mutex_);
        failingRemovals_ = failing;
    }

private:
    // The caller must already hold mutex_, since the flag is read here without locking.
    void failIfAsked() const {
        if (failing_) {
            throw SecretStoreError();
        }
    }

    std::mutex mutex_;
    std::map<std::string, std::string> items_;
    bool available_ = true;
    bool failing_ = false;
    bool failingRemovals_ = false;
};

}  // namespace orvane::testing
