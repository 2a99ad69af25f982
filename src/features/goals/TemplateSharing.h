#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/goals/TemplateImportPreview.h"
#include "foundation/Instant.h"
#include "records/goals/OrvaneRSTemplateEnvelope.h"
#include "records/goals/PlayerGoal.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// The goal and routine template file: a pretty-printed JSON object that
// carries the shape of one plan and nothing personal. Pure functions.
class TemplateSharing {
public:
    static constexpr std::string_view supportedFormat = "orvaners-template";
    static constexpr std::int64_t supportedFormatVersion = 1;
    static constexpr std::string_view fileExtension = "orvaners-template.json";
    // Larger files are refused unread.
    static constexpr std::size_t maximumFileSize = 1024 * 1024;
    // Nesting the reader parses at all; a real file nests four levels.
    static constexpr int maximumNesting = 64;
    // Object depths whose member names the personal-data scan reads.
    static constexpr int personalScanDepth = 7;

    // The file's bytes, steps or milestones in stable `sort` order, stamped
    // `now`. Throws only what the JSON writer throws (text that is no UTF-8).
    static std::string exportRoutine(const PlayerRoutine& routine, Instant now);
    static std::string exportGoal(const PlayerGoal& goal, Instant now);

    // Reads a file: size, parse, personal-data scan, decoding, validation, in
    // that order. Throws JsonDecodingError (parse, decode) or TemplateSharingError.
    static OrvaneRSTemplateEnvelope decode(std::string_view bytes);

    // New records for the profile with fresh ids and nothing done; a
    // negative `sort` becomes the entry's place.
    static PlayerRoutine makeRoutine(const std::string& profileID, const ExportedRoutineTemplate& routine, Instant now);
    static PlayerGoal makeGoal(const std::string& profileID, const ExportedGoalTemplate& goal, Instant now);

    static TemplateImportPreview preview(const OrvaneRSTemplateEnvelope& envelope);

    // The slug of the name ("template" when it has none) + "." + fileExtension.
    static std::string fileName(std::string_view suggestedName);
};

}  // namespace orvane
