#pragma once

#include <optional>
#include <string>

namespace orvane {

// The money-making method a play session was spent on, with a note. A label
// with neither is no label.
struct SessionLabel {
    std::string sessionID;
    std::optional<std::string> methodSlug;
    std::optional<std::string> note;

    friend bool operator==(const SessionLabel&, const SessionLabel&) = default;
};

}  // namespace orvane
