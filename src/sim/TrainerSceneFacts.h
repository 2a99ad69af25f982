#pragma once

#include "foundation/JsonFwd.h"
#include "sim/VorkathTimingFacts.h"
#include "sim/ZukTimingFacts.h"
#include "sim/ZulrahTimingFacts.h"

namespace orvane {

// Timing facts of further boss scenes, carried in the trainer parameters
// file; nothing reads them beyond decoding and comparing.
struct TrainerSceneFacts {
    ZukTimingFacts zuk{};
    ZulrahTimingFacts zulrah{};
    VorkathTimingFacts vorkath{};

    nlohmann::ordered_json toJson() const;
    // Every key required; throws JsonDecodingError.
    static TrainerSceneFacts fromJson(const Json& object);

    friend bool operator==(const TrainerSceneFacts&, const TrainerSceneFacts&) = default;

private:
    friend class TrainerParameterCatalog;
    // The facts used when the bundled parameters cannot be read: no links, nothing verified.
    static const TrainerSceneFacts& empty();
};

}  // namespace orvane
