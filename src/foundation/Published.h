#pragma once

#include <cstdint>
#include <utility>

#include "foundation/Signal.h"

namespace orvane {

// One published property of a model: a value plus a change signal, touched
// only on the main thread. `set` always announces itself, so the last
// assignment always wins on screen; `setIfChanged` keeps an equal value quiet.
template <typename T>
class Published {
public:
    Published() = default;
    explicit Published(T initial) : value_(std::move(initial)) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    const T& get() const { return value_; }
    const T& operator()() const { return value_; }
    // Counts assignments, so a reader can tell whether what it built from
    // the value is still current without comparing the value.
    std::uint64_t revision() const { return revision_; }

    void set(T value) {
        value_ = std::move(value);
        ++revision_;
        changed_.emit(value_);
    }

    // Changes the value in place, for a long list that takes one more row,
    // and announces it as `set` does.
    template <typename Change>
    void update(Change&& change) {
        std::forward<Change>(change)(value_);
        ++revision_;
        changed_.emit(value_);
    }

    // Assigns and announces only when the value differs; answers whether it did.
    bool setIfChanged(T value) {
        if (value_ == value) {
            return false;
        }
        set(std::move(value));
        return true;
    }

    [[nodiscard]] SignalConnection observe(typename Signal<T>::Slot slot) { return changed_.connect(std::move(slot)); }

private:
    T value_{};
    std::uint64_t revision_ = 0;
    Signal<T> changed_;
};

}  // namespace orvane
