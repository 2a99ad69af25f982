#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

class LocalizedFormatter;

// The boss sheet's two tabs; the raw value is the segment's title.
enum class CodexBossDetailTab { overview, learn };

// The item and boss sheets' texts.
class CodexDetailSheetText {
public:
    static constexpr const char* lessonEmptyTitle = "Lesson content coming next";
    static constexpr const char* lessonEmptyMessage = "This boss does not have a bundled mechanic scene yet.";

    static std::string_view tabTitle(CodexBossDetailTab tab);
    static std::optional<CodexBossDetailTab> tabFromTitle(std::string_view title);
    // "12,345 gp" in English, "—" when unknown.
    static std::string highAlch(const std::optional<std::int64_t>& value, const LocalizedFormatter& formatter);
    static std::string grouped(const std::optional<std::int64_t>& value, const LocalizedFormatter& formatter);
};

}  // namespace orvane
