#pragma once

#include <string>

namespace orvane {

// Hands an address to the desktop's default program for it (a browser, a
// mail client). Callers decide which addresses may go; the outcome is not
// reported.
class ExternalOpener {
public:
    virtual ~ExternalOpener() = default;
    virtual void open(const std::string& url) = 0;
};

}  // namespace orvane
