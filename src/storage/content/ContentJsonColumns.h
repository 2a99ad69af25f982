#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Json.h"
#include "records/content/ContentRequirements.h"
#include "records/goals/GoalTemplateMilestoneRequirements.h"
#include "records/money/MoneyMethodDetail.h"
#include "records/money/MoneyMethodSources.h"
#include "storage/content/ContentRow.h"

namespace orvane {

// Decoders of the content pack's JSON columns. Every failure becomes
// GameDatabaseError::invalidRequirementsJSON naming the table (or column)
// and the row's key; the underlying decoding error is not kept.
class ContentJsonColumns {
public:
    static ContentRequirements decodeRequirements(std::string_view text, std::string_view table, std::string_view key);
    // NULL gives no NPC names.
    static MoneyMethodSources decodeMoneyMethodSources(const std::optional<std::string>& text, std::string_view slug);
    // Nothing when the joined detail_kind is NULL or neither "io" nor "band".
    static std::optional<MoneyMethodDetail> decodeMoneyMethodDetail(const ContentRow& row, std::string_view slug);
    static GoalTemplateMilestoneRequirements decodeGoalMilestoneRequirements(std::string_view text,
                                                                             std::string_view milestoneID);

    // Parses and decodes one column's text, turning any decoding failure into `failure()`.
    template <typename Decode, typename Failure>
    static auto decode(std::string_view text, Decode&& decodeJson, Failure&& failure) {
        try {
            return decodeJson(parse(text));
        } catch (const std::exception&) {
            throw failure();
        }
    }

private:
    static Json parse(std::string_view text);
};

}  // namespace orvane
