#pragma once

// One type for the parser and the store: the inventory line lives with the
// parser that makes it.
#include "ingest/InventoryItemLine.h"
