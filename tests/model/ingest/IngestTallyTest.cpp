/*
 * Checks the status sentence built from the import's counts, including its total and its singular
 * and plural nouns.
 */
#include <gtest/gtest.h>

#include "model/ingest/IngestTally.h"

namespace orvane {
namespace {

TEST(IngestTally, JournalImportStatusNamesEveryOutcome) {
    struct Case {
        IngestTally tally;
        const char* text;
    };
    // The total is the sum of the four counts, as in 2 + 2 + 2 + 1 = 7. Only a count of one takes
    // the singular, and outcomes at zero are still listed.
    const Case cases[] = {
        {{.stored = 3, .duplicates = 1}, "Processed 4 journal records: 3 stored, 1 duplicate, 0 filtered, 0 failed."},
        {{.duplicates = 3}, "Processed 3 journal records: 0 stored, 3 duplicates, 0 filtered, 0 failed."},
        {{.filtered = 1}, "Processed 1 journal record: 0 stored, 0 duplicates, 1 filtered, 0 failed."},
        {{.stored = 2, .duplicates = 2, .filtered = 2, .failed = 1},
         "Processed 7 journal records: 2 stored, 2 duplicates, 2 filtered, 1 failed."},
        {{}, "Processed 0 journal records: 0 stored, 0 duplicates, 0 filtered, 0 failed."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tally.journalImportStatus(), c.text);
    }
}

}  // namespace
}  // namespace orvane
