#pragma once

namespace orvane::testing {

// Folders the tests read, as absolute paths. Only TestPaths.cpp is compiled
// with them, so every other test object is the same in any checkout.
const char* testDataFolder();    // tests/
const char* sharedDataFolder();  // the shared folder beside the checkout
const char* contentFolder();     // the authored content/

}  // namespace orvane::testing
