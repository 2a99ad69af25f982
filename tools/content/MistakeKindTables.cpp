// Mistake kinds, authored in content/mistake-kinds.json.
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "PackTables.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "records/mistakes/MistakeSourceGrade.h"

namespace orvane::contentbuild {

namespace {

// The exception leaves buildMistakeKinds and ends the whole build before its commit, so one bad
// kind stops the pack. The id in the message tells the author which entry to correct.
[[noreturn]] void refuseKind(const std::string& id, const std::string& why) {
    throw std::runtime_error(fmt::format("mistake kind \"{}\": {}", id, why));
}

// {"name": {"value": number, "note": string}}, as the reader decodes it.
std::string constantsColumn(const std::string& id, const Json& constants) {
    // A kind without constants arrives here as an empty object and is stored as "{}"; an explicit
    // null or an array is refused.
    if (!constants.is_object()) {
        refuseKind(id, "\"constants\" must be an object of {\"value\": number, \"note\": text}");
    }
    for (const auto& [name, constant] : constants.items()) {
        // The order of these tests matters: contains must pass before the key is read, since
        // indexing a constant object with a missing key is undefined. Two entries plus both
        // required names also rules out extra keys, so {"value": 3, "note": "ticks", "unit": "t"}
        // is refused.
        const bool shaped = constant.is_object() && constant.size() == 2 && constant.contains("value") &&
                            constant["value"].is_number() && std::isfinite(constant["value"].get<double>()) &&
                            constant.contains("note") && constant["note"].is_string();
        if (!shaped) {
            refuseKind(id, fmt::format("constant \"{}\" must be {{\"value\": number, \"note\": text}}", name));
        }
    }
    return json::dumpCompact(constants);
}

// Only slugs of scenarios the pack ships, so every panel that offers a kind's
// drills finds the same ones.
std::string drillSlugsColumn(PackBuilder& pack, const std::string& id, const Json& slugs) {
    // An empty array passes and is stored as "[]", so a kind may have no drills.
    if (!slugs.is_array()) {
        refuseKind(id, "\"targeted_drill_slugs\" must be an array of drill scenario slugs");
    }
    for (const Json& slug : slugs) {
        if (!slug.is_string()) {
            refuseKind(id, "\"targeted_drill_slugs\" must hold text only");
        }
        // The lookup sees only rows inserted so far, so buildDrillScenarios has to run before
        // buildMistakeKinds, as buildContentPack arranges. In the opposite order every listed slug
        // would be refused.
        if (!pack.exists("drill_scenario", "slug", slug.get<std::string>())) {
            refuseKind(id, fmt::format("targets drill scenario \"{}\", which the pack does not ship",
                                       slug.get<std::string>()));
        }
    }
    return json::dumpCompact(slugs);
}

}  // namespace

void buildMistakeKinds(PackBuilder& pack, const AuthoredContent& content) {
    const Json file = content.load("mistake-kinds.json");
    for (const Json& kind : file.at("kinds")) {
        // The id is read first because each later refusal names it.
        const std::string id = json::requireString(kind, "id");
        const std::string grade = json::requireString(kind, "source_grade");
        if (!mistakeSourceGrade(grade)) {
            refuseKind(id, fmt::format("source grade \"{}\" is neither \"synced\" nor \"inferred\"", grade));
        }
        const auto assumption = text(kind, "inference_assumption");
        // Absent and empty assumptions are treated alike for an inferred kind. A synced kind may
        // leave it out, which stores null, or give one, which is stored as it stands.
        if (grade == "inferred" && assumption.value_or("").empty()) {
            refuseKind(id, "an inferred kind needs its \"inference_assumption\"");
        }
        // The column helpers run while the row is being assembled, so a kind with bad constants or
        // an unknown drill throws before anything of it is inserted. A kind that states no
        // detector version gets 1.
        pack.insert("mistake_kind", {{"id", id},
                                     {"name", json::requireString(kind, "name")},
                                     {"description", json::requireString(kind, "description")},
                                     {"detector_version", integer(kind, "detector_version").value_or(1)},
                                     {"source_grade", grade},
                                     {"inference_assumption", orNull(assumption)},
                                     {"constants_json", constantsColumn(id, kind.value("constants", Json::object()))},
                                     {"targeted_drill_slugs_json",
                                      drillSlugsColumn(pack, id, kind.value("targeted_drill_slugs", Json::array()))}});
    }
    pack.attribute("mistake_kind", "Orvane RS content team", "same terms as the application", "",
                   "Mistake kinds with their detector constants and the drills that train them.");
}

}  // namespace orvane::contentbuild
