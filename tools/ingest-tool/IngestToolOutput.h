#pragma once

#include "events/DerivedEventWrites.h"
#include "events/ParsedPlayerEvent.h"
#include "foundation/Json.h"

namespace orvane::tools {

// Readable JSON of what the ingest makes of one payload; absent members are left out.
Json parsedEventJson(const ParsedPlayerEvent& event);
Json derivedWritesJson(const DerivedEventWrites& writes);

}  // namespace orvane::tools
