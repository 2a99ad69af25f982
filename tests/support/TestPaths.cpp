/*
 * Returns the folder paths given to this source as preprocessor macros.
 */
#include "support/TestPaths.h"

namespace orvane::testing {

const char* testDataFolder() { return ORVANE_TEST_DATA_DIR; }

const char* sharedDataFolder() { return ORVANE_SHARED_DIR; }

const char* contentFolder() { return ORVANE_CONTENT_DIR; }

}  // namespace orvane::testing
