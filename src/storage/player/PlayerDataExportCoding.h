#pragma once

#include "foundation/JsonFwd.h"
#include "records/export/PlayerDataExportEnvelope.h"

namespace orvane {

// The JSON form of the player record export: snake-case envelope members,
// records under their field names, instants as whole-second UTC "…Z" text
// (the form every reader of the file takes), absent optionals left out.
// Reading is strict: required members present and of the right type, known
// enumeration values, UTC "…Z" instants with or without a fraction; rank and
// score read as absent when missing or negative. Failures are JsonDecodingErrors.
class PlayerDataExportCoding {
public:
    static Json toJson(const PlayerDataExportEnvelope& envelope);
    static PlayerDataExportEnvelope envelope(const Json& document);
};

}  // namespace orvane
