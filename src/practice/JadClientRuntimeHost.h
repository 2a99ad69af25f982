#pragma once

#include <cstdint>

class QWidget;

namespace orvane {

// Makes the embedded Jad client page for one drill session. The drill screen
// asks for a new view per session, so a new seed always starts a new page.
class JadClientRuntimeHost {
public:
    virtual ~JadClientRuntimeHost() = default;
    virtual QWidget* makeRuntimeView(std::uint64_t seed, QWidget* parent) = 0;
};

}  // namespace orvane
