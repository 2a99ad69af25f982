#pragma once

#include <variant>

#include "arena/scene/ArenaLitMaterial.h"
#include "arena/scene/ArenaUnlitMaterial.h"
#include "arena/scene/RenderMaterial.h"

namespace orvane {

// A material as the GL renderer draws it: its description, nothing on the GPU.
class ArenaGlMaterial final : public RenderMaterial {
public:
    explicit ArenaGlMaterial(std::variant<ArenaUnlitMaterial, ArenaLitMaterial> description)
        : description_(std::move(description)) {}

    const std::variant<ArenaUnlitMaterial, ArenaLitMaterial>& description() const { return description_; }

private:
    std::variant<ArenaUnlitMaterial, ArenaLitMaterial> description_;
};

}  // namespace orvane
