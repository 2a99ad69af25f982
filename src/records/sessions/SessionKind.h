#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// What kind of play a session was, as the player tagged it.
enum class SessionKind { normal, learning, speed, slayerTask };

template <>
struct EnumText<SessionKind> {
    static constexpr std::array<std::pair<SessionKind, std::string_view>, 4> values{{
        {SessionKind::normal, "normal"},
        {SessionKind::learning, "learning"},
        {SessionKind::speed, "speed"},
        {SessionKind::slayerTask, "slayer_task"},
    }};
};

}  // namespace orvane
