#pragma once

#include <memory>

#include "platform/GlobalHotKey.h"

namespace orvane {

// The global hot key of an X11 session: only the combination is grabbed on
// the root window (with its Caps and Num Lock variants), and only its events
// are taken from Qt's native event stream. Wayland offers no global grab, so
// there it reports itself unavailable. Needs a QGuiApplication; one per
// process, since the grab is the display's.
class X11GlobalHotKey final : public GlobalHotKey {
public:
    X11GlobalHotKey();
    ~X11GlobalHotKey() override;
    X11GlobalHotKey(const X11GlobalHotKey&) = delete;
    X11GlobalHotKey& operator=(const X11GlobalHotKey&) = delete;

    Status install(const GlobalHotKeyCombination& combination, std::function<void()> pressed) override;
    Status status() const override { return status_; }

private:
    class Grab;

    Status status_ = Status::notInstalled;
    std::unique_ptr<Grab> grab_;
};

}  // namespace orvane
