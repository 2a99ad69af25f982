#pragma once

#include <utility>

#include "foundation/Signal.h"

namespace orvane {

// One published property of a model: a value plus a change signal, touched
// only on the main thread. Every assignment announces itself, so the last
// assignment always wins on screen.
template <typename T>
class Published {
public:
    Published() = default;
    explicit Published(T initial) : value_(std::move(initial)) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    const T& get() const { return value_; }
    const T& operator()() const { return value_; }

    void set(T value) {
        value_ = std::move(value);
        changed_.emit(value_);
    }

    [[nodiscard]] SignalConnection observe(typename Signal<T>::Slot slot) { return changed_.connect(std::move(slot)); }

private:
    T value_{};
    Signal<T> changed_;
};

}  // namespace orvane
