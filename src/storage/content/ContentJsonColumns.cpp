/*
 * Decodes the JSON text columns of the content pack into records. The public decoders hand their
 * text to the shared decode template, together with a function that reads the parsed value and one
 * that builds the error, which runs only on failure. Optional columns are tested for NULL first,
 * so NULL gives an empty result while text that is present but malformed throws. Decoding is all
 * or nothing for a column: one bad element discards those already read.
 */
#include "storage/content/ContentJsonColumns.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "storage/content/GameDatabaseError.h"

namespace orvane {

namespace {

// Names the field, not the real column: a bad inputs_json is reported as
// "money_method_detail.inputs" with the method's slug.
GameDatabaseError detailError(std::string_view field, std::string_view slug) {
    return GameDatabaseError::invalidRequirementsJSON("money_method_detail." + std::string(field), std::string(slug));
}

// Decodes a column holding an array, keeping the order of its elements. Element is either
// std::string or a type with a static fromJson.
template <typename Element>
std::vector<Element> decodeJSONArray(const std::optional<std::string>& text, std::string_view slug,
                                     std::string_view field) {
    if (!text) {
        return {};
    }
    return ContentJsonColumns::decode(
        *text,
        [](const Json& value) {
            std::vector<Element> elements;
            for (const Json& element : json::requireArray(value)) {
                // Chosen at compile time, since std::string has no fromJson and the other branch
                // would not compile for it.
                if constexpr (std::is_same_v<Element, std::string>) {
                    elements.push_back(json::asString(element));
                } else {
                    elements.push_back(Element::fromJson(element));
                }
            }
            return elements;
        },
        [&] { return detailError(field, slug); });
}

// Decodes a column holding an object whose values are numbers. The map sorts by key, so the order
// in the stored text is lost.
std::map<std::string, double> decodeJSONDictionary(const std::optional<std::string>& text, std::string_view slug,
                                                   std::string_view field) {
    if (!text) {
        return {};
    }
    return ContentJsonColumns::decode(
        *text,
        [](const Json& value) {
            std::map<std::string, double> numbers;
            for (const auto& [key, number] : json::requireObject(value).items()) {
                numbers[key] = json::asDouble(number, key);
            }
            return numbers;
        },
        [&] { return detailError(field, slug); });
}

}  // namespace

// Called inside the try block of decode, so a syntax error is turned into the caller's error just
// like a wrong type.
Json ContentJsonColumns::parse(std::string_view text) { return json::parse(text); }

ContentRequirements ContentJsonColumns::decodeRequirements(std::string_view text, std::string_view table,
                                                           std::string_view key) {
    // The views are copied into strings because the error outlives this call, and perhaps the text
    // they point into.
    return decode(text, ContentRequirements::fromJson,
                  [&] { return GameDatabaseError::invalidRequirementsJSON(std::string(table), std::string(key)); });
}

MoneyMethodSources ContentJsonColumns::decodeMoneyMethodSources(const std::optional<std::string>& text,
                                                                std::string_view slug) {
    if (!text) {
        return {};
    }
    return decode(
        *text,
        [](const Json& value) {
            json::requireObject(value);
            MoneyMethodSources sources;
            // The key may be absent, which leaves the list empty. Once present it must be an array
            // of strings, and other keys of the object are ignored.
            if (const Json* names = json::member(value, "npcNames")) {
                for (const Json& name : json::requireArray(*names, "npcNames")) {
                    sources.npcNames.push_back(json::asString(name, "npcNames"));
                }
            }
            return sources;
        },
        [&] { return GameDatabaseError::invalidRequirementsJSON("money_method.sources_json", std::string(slug)); });
}

std::optional<MoneyMethodDetail> ContentJsonColumns::decodeMoneyMethodDetail(const ContentRow& row,
                                                                             std::string_view slug) {
    const auto kindText = row.optionalText("detail_kind");
    // A NULL kind and an unknown one both end as nullopt. The return below comes before the JSON
    // columns are touched, so malformed text in such a row raises no error.
    const auto kind = kindText ? moneyMethodDetailKind(*kindText) : std::nullopt;
    if (!kind) {
        return std::nullopt;
    }
    MoneyMethodDetail detail;
    detail.kind = *kind;
    // Each of the four JSON columns may be NULL on its own and then gives an empty container. The
    // first malformed one throws, and no partly filled detail is returned.
    detail.steps = decodeJSONArray<std::string>(row.optionalText("steps_json"), slug, "steps");
    detail.inputs = decodeJSONArray<MoneyMethodIOLine>(row.optionalText("inputs_json"), slug, "inputs");
    detail.outputs = decodeJSONArray<MoneyMethodIOLine>(row.optionalText("outputs_json"), slug, "outputs");
    detail.xpBySkill = decodeJSONDictionary(row.optionalText("xp_json"), slug, "xp");
    detail.varianceNote = row.optionalText("variance_note");
    detail.wikiSectionAnchor = row.optionalText("wiki_section_anchor");
    return detail;
}

GoalTemplateMilestoneRequirements ContentJsonColumns::decodeGoalMilestoneRequirements(std::string_view text,
                                                                                      std::string_view milestoneID) {
    // The error carries the milestone's own id as its key, not the slug of the template it belongs
    // to.
    return decode(text, GoalTemplateMilestoneRequirements::fromJson, [&] {
        return GameDatabaseError::invalidRequirementsJSON("goal_template_milestone", std::string(milestoneID));
    });
}

}  // namespace orvane
