#pragma once

#include <stdexcept>

namespace orvane {

// A secret store that is there but could not read, write or remove an item.
// Callers say what the secret was for in their own error.
class SecretStoreError : public std::runtime_error {
public:
    SecretStoreError();
};

}  // namespace orvane
