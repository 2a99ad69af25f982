#pragma once

#include "foundation/Executor.h"

namespace orvane {

// The main executor of the windowed application: work posted from any thread
// runs on the GUI thread's event loop, in the order it was posted.
class QtMainThreadExecutor final : public Executor {
public:
    void post(std::function<void()> work) override;
};

}  // namespace orvane
