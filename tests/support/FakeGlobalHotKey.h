#pragma once

#include <optional>

#include "platform/GlobalHotKey.h"

namespace orvane::testing {

// A hot key that answers with a chosen status; `press` stands for the user
// pressing the installed combination.
class FakeGlobalHotKey final : public GlobalHotKey {
public:
    Status answer = Status::installed;
    int installs = 0;
    std::optional<GlobalHotKeyCombination> combination;

    Status install(const GlobalHotKeyCombination& asked, std::function<void()> pressed) override {
        ++installs;
        status_ = answer;
        if (status_ == Status::installed) {
            combination = asked;
            pressed_ = std::move(pressed);
        }
        return status_;
    }
    Status status() const override { return status_; }

    void press() const {
        if (pressed_) {
            pressed_();
        }
    }

private:
    Status status_ = Status::notInstalled;
    std::function<void()> pressed_;
};

}  // namespace orvane::testing
