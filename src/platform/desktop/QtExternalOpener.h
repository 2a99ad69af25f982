#pragma once

#include "platform/ExternalOpener.h"

namespace orvane {

// The desktop's default program through QDesktopServices.
class QtExternalOpener final : public ExternalOpener {
public:
    void open(const std::string& url) override;
};

}  // namespace orvane
