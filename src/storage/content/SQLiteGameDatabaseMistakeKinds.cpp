// The mistake-kind catalogue.
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/content/ContentJsonColumns.h"
#include "storage/content/ContentQuery.h"
#include "storage/content/GameDatabaseError.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace orvane {

namespace {

// Ties a column's JSON decoding to an error that names the column and the row: for
// "constants_json" the label is "mistake_kind.constants_json". The error lambda holds column and
// id by reference, so both must outlive the call.
template <typename Decode>
auto decodeMistakeJSON(const ContentRow& row, std::string_view column, const std::string& id, Decode&& decode) {
    return ContentJsonColumns::decode(row.text(column), std::forward<Decode>(decode), [&] {
        return GameDatabaseError::invalidTeachingJSON("mistake_kind." + std::string(column), id);
    });
}

// The id is read first because the errors raised below cite it.
MistakeKindDef decodeMistakeKind(const ContentRow& row) {
    MistakeKindDef kind;
    kind.id = row.text("id");
    const auto grade = mistakeSourceGrade(row.text("source_grade"));
    if (!grade) {
        throw GameDatabaseError::invalidTeachingJSON("mistake_kind.source_grade", kind.id);
    }
    kind.sourceGrade = *grade;
    kind.constants = decodeMistakeJSON(row, "constants_json", kind.id, [](const Json& value) {
        std::map<std::string, MistakeKindConstant> constants;
        // emplace keeps the entry already stored if a name were to repeat. A value that is not an
        // object is refused by requireObject, so it does not read as an empty map.
        for (const auto& [name, constant] : json::requireObject(value).items()) {
            constants.emplace(name, MistakeKindConstant::fromJson(constant));
        }
        return constants;
    });
    kind.targetedDrillSlugs = decodeMistakeJSON(row, "targeted_drill_slugs_json", kind.id, [](const Json& value) {
        std::vector<std::string> slugs;
        // Slugs keep their array order and any repeats; nothing here checks that a drill with that
        // slug exists.
        for (const Json& slug : json::requireArray(value)) {
            slugs.push_back(json::asString(slug));
        }
        return slugs;
    });
    kind.name = row.text("name");
    kind.description = row.text("description");
    kind.detectorVersion = row.integer("detector_version");
    kind.inferenceAssumption = row.optionalText("inference_assumption");
    return kind;
}

}  // namespace

std::vector<MistakeKindDef> SQLiteGameDatabase::fetchMistakeKinds() const {
    return pool_->read([](sqlite::Connection& db) -> std::vector<MistakeKindDef> {
        // A pack without the table has no mistake kinds, which is an empty list and not an error.
        // The explicit return type is what lets the bare {} compile.
        if (!content::tableExists(db, "mistake_kind")) {
            return {};
        }
        return content::mapRows(db,
                                "SELECT id, name, description, detector_version, source_grade,\n"
                                "       inference_assumption, constants_json,\n"
                                "       targeted_drill_slugs_json\n"
                                "FROM mistake_kind\n"
                                "ORDER BY id COLLATE NOCASE",
                                decodeMistakeKind);
    });
}

}  // namespace orvane
