#pragma once

#include <optional>
#include <string_view>

namespace orvane {

// How a hit is judged when it lands: answered by the right overhead, by
// standing behind Zuk's shield, by a safe tile for Sol's tell, or never (melee).
enum class DrillHitKind { prayer, zukSafeLine, solDodge, melee };

std::string_view rawValue(DrillHitKind kind);
std::optional<DrillHitKind> drillHitKindFromRaw(std::string_view raw);

}  // namespace orvane
