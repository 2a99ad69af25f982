#pragma once

#include "foundation/BundledResources.h"

namespace orvane {

// Bundled resources found through ResourceLocator's search roots.
class LocatedBundledResources final : public BundledResources {
public:
    std::optional<std::filesystem::path> find(std::string_view name) const override;
    std::filesystem::path expectedLocation(std::string_view name) const override;
};

}  // namespace orvane
