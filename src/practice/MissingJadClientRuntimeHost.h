#pragma once

#include "practice/JadClientRuntimeHost.h"

namespace orvane {

// Stands in for the embedded Jad client page where it is not built: the
// page's area says what is missing.
class MissingJadClientRuntimeHost final : public JadClientRuntimeHost {
public:
    static constexpr const char* message = "Jad client runtime is missing. Run make build.";

    QWidget* makeRuntimeView(std::uint64_t seed, QWidget* parent) override;
};

}  // namespace orvane
