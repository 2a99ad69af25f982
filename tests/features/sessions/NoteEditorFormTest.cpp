/*
 * Follows a note form from its input to the end of a save. A test fills in the title, body and
 * pin, calls beginSave with a profile id and a clock, and inspects the note that comes back; an
 * empty result means that no save began. From then on the form counts as saving until finishSave
 * is called, with nothing for success or with the text of the failure. The form may start blank or
 * from a stored note, and that decides which fields of the new note come from the caller.
 */
#include "features/sessions/NoteEditorForm.h"

#include <gtest/gtest.h>

#include <regex>

namespace orvane {
namespace {

using namespace std::chrono_literals;

const Instant editorBaseTime = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours(9);

// Each read of the clock is a second later, so separate reads show.
struct EditorSteppingClock {
    Instant next = editorBaseTime;
    Instant operator()() {
        const auto now = next;
        next += 1s;
        return now;
    }
};

TEST(NoteEditorForm, CreateNeedsAVisibleCharacterInTheBody) {
    NoteEditorForm form(std::nullopt, std::nullopt, std::nullopt);
    // The last body is made of a no-break space and an em space, so blank is meant in the Unicode
    // sense and not just as ASCII spaces, tabs and line ends.
    for (const char* body : {"", "   ", "\n\n \t\n", "\u00a0\u2003\n"}) {
        form.body = body;
        EXPECT_FALSE(form.canSave()) << body;
        EditorSteppingClock clock;
        // beginSave applies the rule itself, so a caller that did not ask canSave first still gets
        // no note.
        EXPECT_FALSE(form.beginSave("p1", clock));
    }
    form.body = " \n.\n ";
    EXPECT_TRUE(form.canSave());
}

TEST(NoteEditorForm, ANewNoteIsTrimmedAndTakesTheScope) {
    struct Case {
        std::string title;
        std::string body;
        std::optional<std::string> storedTitle;
        std::string storedBody;
    };
    // Trimming touches the ends alone: the double space, the blank line and the indent inside the
    // first body stay. A title of nothing but spaces is stored as no title, not as an empty text.
    for (const auto& [title, body, storedTitle, storedBody] : std::vector<Case>{
             {"  word  ", "  first  line\n\n  second line \n\n", "word", "first  line\n\n  second line"},
             {"   ", "x", std::nullopt, "x"},
             {"", "\tbody\t", std::nullopt, "body"},
         }) {
        NoteEditorForm form("boss", "zulrah", std::nullopt);
        form.title = title;
        form.body = body;
        form.pinToday = true;
        EditorSteppingClock clock;
        // std::ref makes the form step this very clock and not a copy of it.
        const auto note = form.beginSave("p1", std::ref(clock));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->title, storedTitle);
        EXPECT_EQ(note->bodyMarkdown, storedBody);
        EXPECT_EQ(note->profileID, "p1");
        EXPECT_EQ(note->entityType, std::optional<std::string>("boss"));
        EXPECT_EQ(note->entityKey, std::optional<std::string>("zulrah"));
        EXPECT_TRUE(note->isPinnedToday);
        // A new note gets a fresh id in the usual UUID form, in lower-case hex digits.
        EXPECT_TRUE(
            std::regex_match(note->id, std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")))
            << note->id;
        // Two reads of the clock, one for each time.
        EXPECT_EQ(note->createdAt, editorBaseTime);
        EXPECT_EQ(note->updatedAt, editorBaseTime + 1s);
    }
}

TEST(NoteEditorForm, EditingKeepsIdentityScopeAndCreationTime) {
    PlayerNote stored;
    stored.id = "n1";
    stored.profileID = "p1";
    stored.entityType = "guide";
    stored.entityKey = "barrows";
    stored.title = "Old";
    stored.bodyMarkdown = "Old body";
    stored.isPinnedToday = true;
    stored.createdAt = editorBaseTime - 48h;
    stored.updatedAt = editorBaseTime - 24h;

    // The stored note outranks the arguments: its guide/barrows scope is kept over boss/zulrah,
    // and further down its profile p1 over the p2 given to beginSave.
    NoteEditorForm form("boss", "zulrah", stored);
    EXPECT_EQ(form.heading(), "Edit Note");
    EXPECT_EQ(form.saveTitle(), "Save");
    EXPECT_EQ(form.title, "Old");
    EXPECT_EQ(form.body, "Old body");
    EXPECT_TRUE(form.pinToday);

    form.body = " New body ";
    form.pinToday = false;
    EditorSteppingClock clock;
    const auto note = form.beginSave("p2", std::ref(clock));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->id, "n1");
    EXPECT_EQ(note->profileID, "p1");
    EXPECT_EQ(note->entityType, std::optional<std::string>("guide"));
    EXPECT_EQ(note->entityKey, std::optional<std::string>("barrows"));
    EXPECT_EQ(note->createdAt, stored.createdAt);
    // updatedAt takes the clock's first reading. If the form also read the clock for a creation
    // time first, as it does for a new note, this would be one second later.
    EXPECT_EQ(note->updatedAt, editorBaseTime);
    EXPECT_EQ(note->bodyMarkdown, "New body");
    EXPECT_FALSE(note->isPinnedToday);

    NoteEditorForm fresh(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(fresh.heading(), "New Note");
    EXPECT_EQ(fresh.saveTitle(), "Create");
}

TEST(NoteEditorForm, OneSaveAtATimeAndAFailureKeepsTheSheetOpen) {
    NoteEditorForm form(std::nullopt, std::nullopt, std::nullopt);
    form.body = "Bring a rake";
    EditorSteppingClock clock;
    ASSERT_TRUE(form.beginSave("p1", std::ref(clock)));
    EXPECT_TRUE(form.isSaving());
    EXPECT_FALSE(form.canSave());
    // While a save is pending a second one is refused, so a double click cannot create the note
    // twice.
    EXPECT_FALSE(form.beginSave("p1", std::ref(clock)));

    // A failure returns false, keeps the typed body and ends the saving state, so the same text
    // can be tried again.
    EXPECT_FALSE(form.finishSave(std::string("disk full")));
    EXPECT_EQ(form.failureText(), std::optional<std::string>("disk full"));
    EXPECT_EQ(form.body, "Bring a rake");
    EXPECT_TRUE(form.canSave());

    ASSERT_TRUE(form.beginSave("p1", std::ref(clock)));
    EXPECT_TRUE(form.finishSave(std::nullopt));
    // The successful retry must also clear the earlier "disk full", or the old failure would still
    // be shown.
    EXPECT_FALSE(form.failureText());
}

}  // namespace
}  // namespace orvane
