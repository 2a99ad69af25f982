/*
 * Checks which notes a section shows for its scope and when a note has a title line. The filter's
 * result is compared as a list of ids, so the order of the input has to survive as well.
 */
#include "features/sessions/NotesSectionContent.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Optional = std::optional<std::string>;

PlayerNote scopedNote(std::string id, Optional type, Optional key) {
    PlayerNote note;
    note.id = std::move(id);
    note.entityType = std::move(type);
    note.entityKey = std::move(key);
    return note;
}

TEST(NotesSectionContent, VisibleNotesFollowTheScope) {
    // In the model's order: newest change first.
    const std::vector<PlayerNote> notes = {
        scopedNote("free1", std::nullopt, std::nullopt), scopedNote("boss", "boss", "zulrah"),
        scopedNote("typeOnly", "boss", std::nullopt),    scopedNote("keyOnly", std::nullopt, "zulrah"),
        scopedNote("otherBoss", "boss", "vorkath"),      scopedNote("guide", "guide", "zulrah"),
        scopedNote("free2", std::nullopt, std::nullopt),
    };
    struct Case {
        Optional type;
        Optional key;
        std::vector<std::string> expected;
    };
    // A scope needs both its type and its key; with either one missing, the section shows the
    // notes that have neither. Notes with half a scope, typeOnly and keyOnly, therefore appear in
    // none of these cases. A full scope has to match in both parts: boss/zulrah leaves out
    // boss/vorkath and guide/zulrah.
    for (const auto& [type, key, expected] : std::vector<Case>{
             {"boss", "zulrah", {"boss"}},
             {std::nullopt, std::nullopt, {"free1", "free2"}},
             {"boss", std::nullopt, {"free1", "free2"}},
             {std::nullopt, "zulrah", {"free1", "free2"}},
             {"clue_step", "c1", {}},
         }) {
        std::vector<std::string> ids;
        for (const auto& note : NotesSectionContent::visibleNotes(notes, type, key)) {
            ids.push_back(note.id);
        }
        EXPECT_EQ(ids, expected) << type.value_or("-") << "/" << key.value_or("-");
    }
}

// No title and an empty title are treated alike, so neither leaves a blank line above the note.
TEST(NotesSectionContent, EmptyTitlesShowNoTitleLine) {
    PlayerNote note;
    EXPECT_FALSE(NotesSectionContent::titleLine(note));
    note.title = "";
    EXPECT_FALSE(NotesSectionContent::titleLine(note));
    note.title = "Rune pouch";
    EXPECT_EQ(NotesSectionContent::titleLine(note), Optional("Rune pouch"));
}

}  // namespace
}  // namespace orvane
