/*
 * Gives every failure one fixed text, without the item's name.
 */
#include "platform/SecretStoreError.h"

namespace orvane {

SecretStoreError::SecretStoreError() : std::runtime_error("Orvane could not read or write its secrets.") {}

}  // namespace orvane
