/*
 * Drives the note editor sheet through its fields and buttons: when saving is allowed, how an
 * existing note fills it, what a refused write leaves behind and what repeated saves store. The
 * sheet edits when it is given a note and creates when it gets nullopt. Three tests use the
 * in-memory model and check right after a click; the last one writes to a real database and has to
 * drain the harness until the sheet is accepted.
 */
#include "model/DevAppModel.h"
#include "screens/sessions/NoteEditorSheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/shell/DevAppNotesModel.h"
#include "screens/sessions/FakeNotesModel.h"
#include "support/DevAppModelHarness.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneWarningBanner.h"

namespace orvane {
namespace {

using testing::FakeNotesModel;

TEST(NoteEditorSheet, CreateWaitsForAVisibleCharacter) {
    FakeNotesModel model;
    NoteEditorSheet sheet(model, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("New Note"));
    EXPECT_EQ(sheet.saveButton()->text(), QStringLiteral("Create"));
    EXPECT_EQ(sheet.width(), 480);
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet.titleField()->placeholderText(), QStringLiteral("Title (optional)"));
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    // Spaces, line breaks and a tab count as an empty body. The x is then added to those blanks,
    // not put in their place, so one visible character is enough.
    sheet.bodyField()->setPlainText(QStringLiteral("   \n\n \t"));
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    sheet.bodyField()->insertPlainText(QStringLiteral("x"));
    EXPECT_TRUE(sheet.saveButton()->isEnabled());
}

TEST(NoteEditorSheet, EditingShowsTheNoteAndCancelWritesNothing) {
    FakeNotesModel model;
    PlayerNote note;
    note.id = "n1";
    note.profileID = "p1";
    note.bodyMarkdown = "Bring a rake";
    note.isPinnedToday = true;
    NoteEditorSheet sheet(model, std::nullopt, std::nullopt, note);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Edit Note"));
    EXPECT_EQ(sheet.saveButton()->text(), QStringLiteral("Save"));
    // The note has no title, which the field shows as empty text.
    EXPECT_EQ(sheet.titleField()->text(), QString());
    EXPECT_EQ(sheet.bodyField()->toPlainText(), QStringLiteral("Bring a rake"));
    EXPECT_TRUE(sheet.pinToggle()->isChecked());
    // Shown first, so that being hidden after the click proves that Cancel closed it.
    sheet.show();
    sheet.bodyField()->setPlainText(QStringLiteral("Changed"));
    sheet.cancelButton()->click();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_TRUE(model.written.empty());
}

TEST(NoteEditorSheet, ARefusedWriteKeepsTheTextAndShowsWhy) {
    FakeNotesModel model;
    // The model refuses writes until the test resets this, and its text is what the sheet must
    // show.
    model.refusal = "The note could not be stored.";
    NoteEditorSheet sheet(model, std::nullopt, std::nullopt, std::nullopt);
    sheet.show();
    sheet.titleField()->setText(QStringLiteral("Herbs"));
    sheet.bodyField()->setPlainText(QStringLiteral("Ranarr at the farming guild"));
    sheet.saveButton()->click();
    EXPECT_TRUE(sheet.isVisible());
    // Zero is also the result of a dialog that has not finished, so it is checked together with
    // the sheet still being visible.
    EXPECT_EQ(sheet.result(), 0);
    EXPECT_EQ(sheet.bodyField()->toPlainText(), QStringLiteral("Ranarr at the farming guild"));
    EXPECT_EQ(sheet.titleField()->text(), QStringLiteral("Herbs"));
    EXPECT_EQ(sheet.failureText(), QStringLiteral("The note could not be stored."));
    EXPECT_NE(sheet.findChild<OrvaneWarningBanner*>(), nullptr);
    EXPECT_TRUE(sheet.saveButton()->isEnabled());

    // The same sheet is saved again with nothing retyped. The refused attempt was not recorded, so
    // one entry in written is the retry alone, and it still carries the title.
    model.refusal.reset();
    sheet.saveButton()->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(model.written.size(), 1u);
    EXPECT_EQ(model.written[0].title, std::optional<std::string>("Herbs"));
}

TEST(NoteEditorSheet, TwoQuickPressesStoreOneNoteInTheRealStore) {
    testing::DevAppModelHarness harness;
    auto model = harness.makeModel();
    // The profile has to exist before the sheet saves, as the stored notes are fetched by the
    // active profile's ID further down.
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    DevAppNotesModel notes(*model);

    NoteEditorSheet sheet(notes, std::string("boss"), std::string("zulrah"), std::nullopt);
    sheet.show();
    sheet.bodyField()->setPlainText(QStringLiteral("  Bring antivenom  \n"));
    sheet.pinToggle()->setChecked(true);
    sheet.saveButton()->click();
    // The first write is still under way here. A click on a disabled button does nothing in Qt, so
    // save() is also called directly to show that the sheet itself turns down a second write.
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    sheet.saveButton()->click();
    sheet.save();
    harness.drainUntil([&] { return sheet.result() == QDialog::Accepted; });

    const auto stored = model->playerDatabase()->fetchNotes(*model->activeProfileID());
    ASSERT_EQ(stored.size(), 1u);
    // The blanks around the text are gone: two spaces in front, two spaces and a line break
    // behind.
    EXPECT_EQ(stored[0].bodyMarkdown, "Bring antivenom");
    EXPECT_EQ(stored[0].entityType, std::optional<std::string>("boss"));
    EXPECT_EQ(stored[0].entityKey, std::optional<std::string>("zulrah"));
    EXPECT_TRUE(stored[0].isPinnedToday);
    EXPECT_EQ(model->notes(), stored);
}

}  // namespace
}  // namespace orvane
