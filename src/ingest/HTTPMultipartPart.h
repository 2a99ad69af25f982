#pragma once

#include <optional>
#include <string>

namespace orvane {

// One named part of a multipart/form-data body.
struct HTTPMultipartPart {
    std::string name;  // never empty
    std::optional<std::string> filename;
    std::optional<std::string> contentType;  // as written in the part
    std::string body;

    friend bool operator==(const HTTPMultipartPart&, const HTTPMultipartPart&) = default;
};

}  // namespace orvane
