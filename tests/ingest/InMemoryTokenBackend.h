/*
 * Stands in for the token backend in tests, with one token per service in a map guarded by a
 * mutex. Calls through the backend interface follow the two switches, while put and item bypass
 * them, so a test can set up or check tokens even when the backend is off or failing.
 */
#pragma once

#include <map>
#include <mutex>

#include "ingest/DinkConnectionError.h"
#include "ingest/LoopbackTokenBackend.h"

namespace orvane::testing {

// A token backend in memory that can be switched off or made to fail.
class InMemoryTokenBackend final : public LoopbackTokenBackend {
public:
    // A missing token and a switched-off backend look the same to the caller; only the failing
    // switch throws.
    std::optional<std::string> load(LoopbackTokenService service) override {
        std::lock_guard lock(mutex_);
        failIfAsked();
        const auto item = items_.find(service);
        return available_ && item != items_.end() ? std::optional(item->second) : std::nullopt;
    }
    // Returns false when switched off, and the token stored before stays in place.
    bool store(LoopbackTokenService service, const std::string& token) override {
        std::lock_guard lock(mutex_);
        failIfAsked();
        if (available_) {
            items_[service] = token;
        }
        return available_;
    }
    // Works even when switched off, and removing a missing token does nothing. A failing backend
    // throws before the erase, so the token survives.
    void remove(LoopbackTokenService service) override {
        std::lock_guard lock(mutex_);
        failIfAsked();
        items_.erase(service);
    }

    void put(LoopbackTokenService service, std::string token) {
        std::lock_guard lock(mutex_);
        items_[service] = std::move(token);
    }
    // Returns a copy made under the lock, so later changes to the map do not affect it.
    std::optional<std::string> item(LoopbackTokenService service) {
        std::lock_guard lock(mutex_);
        const auto found = items_.find(service);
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

private:
    // Called with mutex_ held. It must not lock again, because std::mutex is not recursive.
    void failIfAsked() const {
        if (failing_) {
            throw DinkConnectionError(DinkConnectionError::Kind::tokenStorageFailed);
        }
    }

    std::mutex mutex_;
    std::map<LoopbackTokenService, std::string> items_;
    bool available_ = true;
    bool failing_ = false;
};

}  // namespace orvane::testing
