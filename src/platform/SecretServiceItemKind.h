#pragma once

#include <string>

namespace orvane {

// How one kind of secret is kept in the desktop keyring: every item has the
// schema, the attribute "service" (the item's name) and the attribute
// "account", and is labelled "<labelPrefix> (<name>)".
struct SecretServiceItemKind {
    std::string schemaName;
    std::string account;
    std::string labelPrefix;
};

}  // namespace orvane
