/*
 * Builds and searches the map through which detectors reach their kind definitions.
 */
#include "features/mistakes/MistakeDetectionContext.h"

namespace orvane {

const MistakeKindDef* MistakeDetectionContext::kind(std::string_view id) const {
    const auto it = kindDefs.find(id);
    // Points into kindDefs, so it is valid only while that entry stays in this context.
    return it == kindDefs.end() ? nullptr : &it->second;
}

MistakeDetectionContext::KindMap MistakeDetectionContext::kindMap(const std::vector<MistakeKindDef>& kinds) {
    KindMap map;
    for (const MistakeKindDef& kind : kinds) {
        map.emplace(kind.id, kind);  // emplace keeps an id already there
    }
    return map;
}

}  // namespace orvane
