#pragma once

#include <optional>
#include <string>

namespace orvane {

// Where one data set of the content pack comes from and under which terms.
struct SourceAttribution {
    std::string dataset;
    std::string source;
    std::string licence;
    std::optional<std::string> dataDate;
    std::optional<std::string> note;

    friend bool operator==(const SourceAttribution&, const SourceAttribution&) = default;
};

}  // namespace orvane
