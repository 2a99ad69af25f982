#pragma once

#include "features/practice/MechanicScene.h"
#include "foundation/JsonFwd.h"

namespace orvane::MechanicSceneCoding {

// Strict: every required key present with its JSON type, integers only from
// JSON integers; throws JsonDecodingError naming the key otherwise.
MechanicScene decodeScene(const Json& value);
MechanicSceneAction decodeAction(const Json& value);

// The same keys back; absent optional fields are left out.
Json encodeScene(const MechanicScene& scene);
Json encodeAction(const MechanicSceneAction& action);

}  // namespace orvane::MechanicSceneCoding
