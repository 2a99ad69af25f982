#pragma once

#include <string>

namespace orvane {

// One full-text hit, by which screens open the content it names.
struct GameSearchResult {
    std::string entityType;
    std::string entityKey;
    std::string name;

    std::string id() const { return entityType + ":" + entityKey; }

    bool operator==(const GameSearchResult&) const = default;
};

}  // namespace orvane
