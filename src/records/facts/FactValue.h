#pragma once

#include <string>

namespace orvane {

// One observation's entity key and stored value, without its time or source:
// what a fold over a fact's whole history needs.
struct FactValue {
    std::string entityKey;
    std::string valueJSON;

    friend bool operator==(const FactValue&, const FactValue&) = default;
};

}  // namespace orvane
