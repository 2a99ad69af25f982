/*
 * Turns a codex section into its raw value, its label and its search prompt, and finds a section
 * again from a raw value. No state is kept, and the views handed out point at string literals, so
 * they stay valid for as long as the program runs. The two switches list the sections without a
 * default case, which lets a compiler that warns about unhandled enumerators point here when a
 * section is added.
 */
#include "features/codex/CodexLibrarySection.h"

namespace orvane {

std::string_view CodexLibrarySections::rawValue(CodexLibrarySection section) {
    switch (section) {
        case CodexLibrarySection::items:
            return "items";
        case CodexLibrarySection::bosses:
            return "bosses";
        case CodexLibrarySection::quests:
            return "quests";
        case CodexLibrarySection::diaries:
            return "diaries";
        case CodexLibrarySection::combatAchievements:
            return "combatAchievements";
        case CodexLibrarySection::guides:
            return "guides";
        case CodexLibrarySection::clues:
            return "clues";
        case CodexLibrarySection::slayer:
            return "slayer";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "items";
}

// Searches `all` through `rawValue`, so both directions share one set of spellings; a section
// missing from `all` would not be found.
std::optional<CodexLibrarySection> CodexLibrarySections::fromRawValue(std::string_view raw) {
    for (const auto section : all) {
        if (rawValue(section) == raw) {
            return section;
        }
    }
    return std::nullopt;
}

std::string_view CodexLibrarySections::label(CodexLibrarySection section) {
    switch (section) {
        case CodexLibrarySection::items:
            return "Items";
        case CodexLibrarySection::bosses:
            return "Bosses";
        case CodexLibrarySection::quests:
            return "Quests";
        case CodexLibrarySection::diaries:
            return "Diaries";
        case CodexLibrarySection::combatAchievements:
            return "Combat Achievements";
        case CodexLibrarySection::guides:
            return "Guides";
        case CodexLibrarySection::clues:
            return "Clues";
        case CodexLibrarySection::slayer:
            return "Slayer";
    }
    return "Items";
}

std::string_view CodexLibrarySections::searchPrompt(CodexLibrarySection section) {
    return section == CodexLibrarySection::items || section == CodexLibrarySection::bosses ? "Search items and bosses…"
                                                                                           : "Search library…";
}

}  // namespace orvane
