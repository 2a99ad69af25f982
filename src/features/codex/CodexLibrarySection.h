#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The codex page's sections, in the order of its picker.
enum class CodexLibrarySection { items, bosses, quests, diaries, combatAchievements, guides, clues, slayer };

// Raw values, labels and the search field's prompt of each section.
class CodexLibrarySections {
public:
    static constexpr std::array<CodexLibrarySection, 8> all{CodexLibrarySection::items,
                                                            CodexLibrarySection::bosses,
                                                            CodexLibrarySection::quests,
                                                            CodexLibrarySection::diaries,
                                                            CodexLibrarySection::combatAchievements,
                                                            CodexLibrarySection::guides,
                                                            CodexLibrarySection::clues,
                                                            CodexLibrarySection::slayer};

    static std::string_view rawValue(CodexLibrarySection section);
    // Exact, case-sensitive match of the raw value.
    static std::optional<CodexLibrarySection> fromRawValue(std::string_view raw);
    static std::string_view label(CodexLibrarySection section);
    // "Search items and bosses…" for items and bosses, else "Search library…".
    static std::string_view searchPrompt(CodexLibrarySection section);
};

}  // namespace orvane
