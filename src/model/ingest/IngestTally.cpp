/*
 * Adds up ingest outcomes field by field and words an import's final tally.
 */
#include "model/ingest/IngestTally.h"

#include <fmt/format.h>

namespace orvane {

IngestTally& IngestTally::operator+=(const IngestTally& other) {
    stored += other.stored;
    duplicates += other.duplicates;
    filtered += other.filtered;
    failed += other.failed;
    return *this;
}

std::string IngestTally::journalImportStatus() const {
    // Summed from the outcomes, so it cannot disagree with them; only exactly 1 drops the plural
    // "s".
    const auto records = total();
    return fmt::format("Processed {} journal record{}: {} stored, {} duplicate{}, {} filtered, {} failed.", records,
                       records == 1 ? "" : "s", stored, duplicates, duplicates == 1 ? "" : "s", filtered, failed);
}

}  // namespace orvane
