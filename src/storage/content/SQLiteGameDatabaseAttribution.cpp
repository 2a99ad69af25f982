/*
 * Reads the source_attribution table into a list ordered by dataset, turning empty optional text
 * into an absent value so that callers have one case to test.
 */
#include "storage/content/ContentQuery.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

std::vector<SourceAttribution> SQLiteGameDatabase::fetchSourceAttributions() const {
    return pool_->read([](sqlite::Connection& db) {
        return content::mapRows(db,
                                "SELECT dataset, source, licence, data_date, note\n"
                                "FROM source_attribution ORDER BY dataset",
                                [](const ContentRow& row) {
                                    // The builder writes "" for an unknown date or no note.
                                    const auto present = [](std::optional<std::string> text) {
                                        // NULL and "" both come out as nullopt, while other text
                                        // passes through unchanged: a note "x" stays "x". The null
                                        // test must come first, because the length check
                                        // dereferences the optional.
                                        return text && !text->empty() ? text : std::nullopt;
                                    };
                                    return SourceAttribution{
                                        row.text("dataset"), row.text("source"), row.text("licence"),
                                        present(row.optionalText("data_date")), present(row.optionalText("note"))};
                                });
    });
}

}  // namespace orvane
