#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/player/HiscoreActivity.h"
#include "storage/player/HiscoreSkill.h"

namespace orvane {

// The decoded reply of the hiscores service, lines in reply order.
struct HiscoresPayload {
    std::optional<std::string> name;
    std::vector<HiscoreSkill> skills;
    std::vector<HiscoreActivity> activities;

    friend bool operator==(const HiscoresPayload&, const HiscoresPayload&) = default;
};

}  // namespace orvane
