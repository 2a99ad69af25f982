#pragma once

#include <string>

namespace orvane {

// A pet obtained.
struct DerivedPet {
    std::string petName;

    friend bool operator==(const DerivedPet&, const DerivedPet&) = default;
};

}  // namespace orvane
