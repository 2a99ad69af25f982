/*
 * Checks the notes section against the in-memory model: which notes it lists, how long bodies are
 * cut, when adding is allowed and what pin, delete and edit do. The fixture's section has no
 * entity type or key and lists the notes that have none either. A test changes the model's fields,
 * emits changed and calls settle, then looks the widgets up again by object name, because a
 * rebuild can replace them. One test measures the body label on its own.
 */
#include "screens/sessions/NotesSection.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include "screens/sessions/FakeNotesModel.h"
#include "screens/sessions/NoteBodyLabel.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NoteIconButton.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

using testing::FakeNotesModel;

// Entity type and key stay unset, which makes this a note the fixture's section lists; the profile
// matches the fake's default active one.
PlayerNote freeNote(std::string id, std::optional<std::string> title, std::string body, bool pinned = false) {
    PlayerNote note;
    note.id = std::move(id);
    note.profileID = "p1";
    note.title = std::move(title);
    note.bodyMarkdown = std::move(body);
    note.isPinnedToday = pinned;
    return note;
}

class NotesSectionTest : public ::testing::Test {
protected:
    // Model fields set before this call are in the first build; later changes need changed.emit()
    // and settle().
    NotesSection& show() {
        section = std::make_unique<NotesSection>(model, std::nullopt, std::nullopt, QStringLiteral("Profile notes"));
        OrvaneTheme::applyScheme(section.get(), true);
        section->resize(420, 600);
        section->show();
        settle();
        return *section;
    }
    // Rows replaced by a rebuild go at the next turn of the event loop.
    static void settle() {
        // Sent by hand because processEvents() alone does not deliver deferred deletes when no
        // event loop is running. Without it, replaced rows could still be found as children and be
        // counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // An empty name matches children of any name. Visibility is judged relative to the section, so
    // a child counts unless it or a parent below the section is hidden.
    template <typename T>
    QList<T*> visible(const QString& name = {}) {
        QList<T*> found;
        for (auto* child : section->findChildren<T*>(name)) {
            if (child->isVisibleTo(section.get())) {
                found << child;
            }
        }
        return found;
    }

    // Declared before the section, so it is destroyed after it: the section is built on this model
    // and must not outlive it.
    FakeNotesModel model;
    std::unique_ptr<NotesSection> section;
};

TEST_F(NotesSectionTest, EmptyAndFilledListsShowTheirCountTextAndDividers) {
    show();
    ASSERT_EQ(visible<OrvaneSectionHeader>().size(), 1);
    EXPECT_EQ(visible<OrvaneSectionHeader>().front()->accessibleName(), QStringLiteral("Profile notes, 0"));
    ASSERT_EQ(visible<QLabel>(QStringLiteral("notes-empty")).size(), 1);
    EXPECT_EQ(visible<QLabel>(QStringLiteral("notes-empty")).front()->text(),
              QStringLiteral("No notes yet. Add a quick reminder in markdown-lite."));
    EXPECT_TRUE(visible<TodayDivider>().empty());

    // Dividers stand between rows, one fewer than the notes: two notes give one, three give two.
    model.noteList = {freeNote("a", "Title", "one"), freeNote("b", std::nullopt, "two")};
    model.changed.emit();
    settle();
    EXPECT_EQ(visible<TodayDivider>().size(), 1);

    model.noteList.push_back(freeNote("c", "", "three"));
    // A boss note belongs to another section.
    auto bossNote = freeNote("d", std::nullopt, "boss");
    // With an entity set the note is left out of the count as well as the rows: the model now
    // holds four notes and the header says 3.
    bossNote.entityType = "boss";
    bossNote.entityKey = "zulrah";
    model.noteList.push_back(bossNote);
    model.changed.emit();
    settle();
    EXPECT_EQ(visible<OrvaneSectionHeader>().front()->accessibleName(), QStringLiteral("Profile notes, 3"));
    EXPECT_EQ(visible<QWidget>(QStringLiteral("note-row")).size(), 3);
    EXPECT_EQ(visible<TodayDivider>().size(), 2);
    EXPECT_TRUE(visible<QLabel>(QStringLiteral("notes-empty")).empty());
    // Only "Title" has a title line: a missing and an empty title show none.
    ASSERT_EQ(visible<QLabel>(QStringLiteral("note-title")).size(), 1);
    EXPECT_EQ(visible<QLabel>(QStringLiteral("note-title")).front()->text(), QStringLiteral("Title"));
}

TEST_F(NotesSectionTest, BodiesShowLiterallyAndAtMostFourLines) {
    // Tags and markdown signs must come out as typed, neither rendered nor stripped.
    model.noteList = {freeNote("a", std::nullopt, "<b>x</b> *_#`"),
                      freeNote("b", std::nullopt, "one\ntwo\nthree\nfour\nfive\nsix")};
    show();
    const auto bodies = visible<NoteBodyLabel>(QStringLiteral("note-body"));
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0]->visibleLines(), QStringList{QStringLiteral("<b>x</b> *_#`")});
    const auto lines = bodies[1]->visibleLines();
    // Six lines are cut to four. The fourth keeps its own start and ends in an ellipsis; what lies
    // between is left open.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("four"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("…"))) << lines[3].toStdString();
}

// The lines are kept per width; a larger font (the theme's, or the system's
// text size) wraps the same note again instead of drawing the old lines.
TEST(NoteBodyLabel, ALargerFontWrapsTheNoteAgain) {
    NoteBodyLabel body(QStringLiteral("Bring the antifire, the prayer potions and the ranging cape for Vorkath"), 6);
    // Height divided by line spacing gives the number of lines at 200 pixels. At least two are
    // required, so the text is known to wrap before the font grows.
    const int lines = static_cast<int>(body.heightForWidth(200) / QFontMetrics(body.font()).lineSpacing());
    ASSERT_GE(lines, 2);
    QFont larger = body.font();
    // A font sized in points reports a pixel size of -1, so the size is doubled in whichever unit
    // the font uses.
    if (larger.pixelSize() > 0) {
        larger.setPixelSize(larger.pixelSize() * 2);
    } else {
        larger.setPointSizeF(larger.pointSizeF() * 2);
    }
    body.setFont(larger);
    // The height is asked for again after the font change; lines kept from the smaller font would
    // give the old height and fail the checks below.
    body.resize(200, body.heightForWidth(200));
    EXPECT_GT(body.visibleLines().size(), lines);
    for (const QString& line : body.visibleLines()) {
        // Half a pixel of slack over the width of 200 allows for fractional text widths.
        EXPECT_LE(QFontMetricsF(larger).horizontalAdvance(line), 200.5) << line.toStdString();
    }
}

TEST_F(NotesSectionTest, AddNeedsAnActiveProfile) {
    model.profileID.reset();
    show();
    ASSERT_EQ(visible<QAbstractButton>(QStringLiteral("notes-add")).size(), 1);
    EXPECT_FALSE(visible<QAbstractButton>(QStringLiteral("notes-add")).front()->isEnabled());
    // The section learns of the new profile through the signal, and the button is looked up again
    // since the earlier one may be gone.
    model.profileID = "p1";
    model.changed.emit();
    settle();
    auto* add = visible<QAbstractButton>(QStringLiteral("notes-add")).front();
    EXPECT_TRUE(add->isEnabled());
    add->click();
    ASSERT_NE(section->editor(), nullptr);
    EXPECT_EQ(section->editor()->windowTitle(), QStringLiteral("New Note"));
    section->editor()->reject();
}

TEST_F(NotesSectionTest, PinFollowsTheReloadedFlagAndDeleteAsksNothing) {
    model.noteList = {freeNote("a", std::nullopt, "body")};
    show();
    // Finds the button anew at each call, because a pointer kept across a rebuild could dangle.
    auto pinButton = [&] { return visible<NoteIconButton>(QStringLiteral("note-pin")).front(); };
    EXPECT_EQ(pinButton()->symbolName(), QStringLiteral("pin"));
    EXPECT_EQ(pinButton()->toolTip(), QStringLiteral("Pin to Today"));
    EXPECT_EQ(pinButton()->colorToken(), ColorToken::textSecondary);

    pinButton()->click();
    ASSERT_EQ(model.pins.size(), 1u);
    // The click asks for the opposite of the flag shown: the note is unpinned, so true is
    // requested, and false once it is pinned.
    EXPECT_EQ(model.pins[0], (std::pair<std::string, bool>{"a", true}));
    // Nothing changes until the model has reloaded the note.
    EXPECT_EQ(pinButton()->symbolName(), QStringLiteral("pin"));

    // Plays the model's reload by hand, since the fake only records the request.
    model.noteList[0].isPinnedToday = true;
    model.changed.emit();
    settle();
    EXPECT_EQ(pinButton()->symbolName(), QStringLiteral("pin.fill"));
    EXPECT_EQ(pinButton()->toolTip(), QStringLiteral("Unpin from Today"));
    EXPECT_EQ(pinButton()->colorToken(), ColorToken::accentAmber);
    pinButton()->click();
    EXPECT_EQ(model.pins.back(), (std::pair<std::string, bool>{"a", false}));

    visible<NoteIconButton>(QStringLiteral("note-delete")).front()->click();
    EXPECT_EQ(model.deleted, std::vector<std::string>{"a"});
    // No editor opened, and the model already had the request right after the click, with nothing
    // to confirm.
    EXPECT_EQ(section->editor(), nullptr);

    // The row is still there to edit because the fake records a deletion without removing the note
    // from its list.
    visible<NoteIconButton>(QStringLiteral("note-edit")).front()->click();
    ASSERT_NE(section->editor(), nullptr);
    EXPECT_EQ(section->editor()->windowTitle(), QStringLiteral("Edit Note"));
    section->editor()->reject();
}

}  // namespace
}  // namespace orvane
