#pragma once

#include <string>

namespace orvane {

// A problem met while opening the player store that did not stop it.
struct PlayerDatabaseWarning {
    std::string message;

    friend bool operator==(const PlayerDatabaseWarning&, const PlayerDatabaseWarning&) = default;
};

}  // namespace orvane
