#pragma once

#include <string>

namespace orvane {

// A collection-log item obtained.
struct DerivedCollectionLog {
    std::string itemName;

    friend bool operator==(const DerivedCollectionLog&, const DerivedCollectionLog&) = default;
};

}  // namespace orvane
