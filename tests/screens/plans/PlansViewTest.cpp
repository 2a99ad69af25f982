/*
 * Checks the plans page, its cards, its sheets and the timers panel over a preview model. A test
 * fills the model's fields, publishes them, acts on a widget and then reads either the widgets or
 * the lists in which the model records each request. Widgets can be replaced when the model
 * changes, so cards and buttons are looked up again after an action. The clock is a field of the
 * model, so countdowns and history days are fixed, and only the tests of focus, scrolling and
 * header layout show a window.
 */
#include "screens/plans/PlansView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "features/plans/PreviewPlansPageModel.h"
#include "screens/goals/TemplateSharingControls.h"
#include "screens/plans/EditRoutineSheet.h"
#include "screens/plans/NewRoutineSheet.h"
#include "screens/plans/NewTimerSheet.h"
#include "screens/plans/PlansTimersPanel.h"
#include "screens/plans/RoutineCard.h"
#include "screens/plans/RoutineHistoryStripView.h"
#include "screens/plans/RoutineStepRow.h"
#include "screens/plans/RoutineTemplateSheet.h"
#include "screens/settings/ModelBoundCheckBox.h"
#include "ui/ExportDialogs.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// Keeps the proposed names and then cancels, so an export leaves a trace here but writes no file.
class PlansTestDialogs : public ExportDialogs {
public:
    std::vector<QString> proposedNames;
    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString&) override {
        proposedNames.push_back(proposedFileName);
        return std::nullopt;
    }
    void showError(const QString&, const QString&) override {}
};

// Noon UTC on 4 March 2026, well away from midnight; the history days and countdowns below are
// counted from it.
const Instant plansTestNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours(12);

RoutineStep plansViewStep(std::string id, std::string title, bool done = false) {
    RoutineStep step;
    step.id = std::move(id);
    step.title = std::move(title);
    step.isDone = done;
    return step;
}

// Only a weekly routine gets a reset day, so the field stays unset for the other cadences. The
// profile is the one the fixture selects.
PlayerRoutine plansViewRoutine(std::string id, RoutineCadence cadence) {
    PlayerRoutine routine;
    routine.id = std::move(id);
    routine.profileID = "p1";
    routine.title = "Routine " + routine.id;
    routine.cadence = cadence;
    if (cadence == RoutineCadence::weekly) {
        routine.weeklyResetDay = 3;
    }
    return routine;
}

// Searches the whole tree below the widget, hidden labels included, so a match shows that the text
// exists and not that it can be seen.
QStringList plansLabelTexts(QWidget& widget) {
    QStringList texts;
    for (auto* label : widget.findChildren<QLabel*>()) {
        texts.push_back(label->text());
    }
    return texts;
}

class PlansPageViewTest : public ::testing::Test {
protected:
    PlansPageViewTest() {
        model.profileID = "p1";
        model.clockNow = plansTestNow;
        // Announces the fields just set. A page already built learns of later field changes the
        // same way.
        model.publish();
    }

    // The view is returned unshown, which is enough to read texts and click buttons; a test of
    // layout or focus has to show it first. It refers to the fixture's model and dialogs, so it
    // must not outlive the test.
    std::unique_ptr<PlansView> makeView(int width = 1280) {
        auto view = std::make_unique<PlansView>(model, dialogs);
        view->resize(width, 900);
        return view;
    }

    // Gives null when the page has no such card. The pointer may go stale once the model changes,
    // so ask again after a click rather than keep it.
    RoutineCard* cardFor(PlansView& view, const std::string& id) {
        for (auto* card : view.cards()) {
            if (card->routine().id == id) {
                return card;
            }
        }
        return nullptr;
    }

    PreviewPlansPageModel model;
    PlansTestDialogs dialogs;
};

TEST_F(PlansPageViewTest, NoRoutinesShowsTheEmptyStateWithButtonsThatStayEnabled) {
    // Undoes the profile set by the fixture, since this test is about having none.
    model.profileID.reset();
    model.publish();
    auto view = makeView();
    EXPECT_EQ(view->routinesDetail(), QStringLiteral("0 saved"));
    ASSERT_NE(view->emptyState(), nullptr);
    EXPECT_TRUE(plansLabelTexts(*view->emptyState()).contains(QStringLiteral("No routines yet")));
    EXPECT_TRUE(plansLabelTexts(*view->emptyState())
                    .contains(QStringLiteral("Create a checklist once, then reuse it every game day.")));
    EXPECT_TRUE(view->chooseTemplateButton()->isEnabled());
    EXPECT_TRUE(view->buildCustomButton()->isEnabled());
    EXPECT_FALSE(view->startTimerButton()->isEnabled());
    EXPECT_FALSE(view->addTemplateButton()->isEnabled());
    EXPECT_FALSE(view->customRoutineButton()->isEnabled());
    EXPECT_TRUE(view->importControls()->importButton()->isEnabled());

    // Without a profile the new sheet opens but cannot create.
    view->buildCustomButton()->click();
    auto* sheet = qobject_cast<NewRoutineSheet*>(view->presentedSheet());
    ASSERT_NE(sheet, nullptr);
    sheet->titleField()->setText(QStringLiteral("Herbs"));
    sheet->stepsField()->setPlainText(QStringLiteral("Seeds"));
    // Title and steps are both filled in, so the missing profile is all that keeps the button off.
    EXPECT_FALSE(sheet->confirmButton()->isEnabled());
    sheet->reject();

    model.profileID = "p1";
    model.issue = "The routine could not be stored.";
    model.publish();
    // The view is the same one as before, so this also shows that it follows the model and does
    // not read it only once.
    EXPECT_TRUE(view->customRoutineButton()->isEnabled());
    ASSERT_NE(view->banner(), nullptr);
    EXPECT_TRUE(plansLabelTexts(*view->banner()).contains(QStringLiteral("Plans could not update")));
}

// The page stays where the player was after a note is added at its foot:
// the rebuilt notes no longer hand the focus down the chain, which made the
// page scroll to the first button at its top.
TEST_F(PlansPageViewTest, AddingANoteKeepsThePageWhereItWas) {
    // Six cards with three steps each make the page taller than the 600 pixels given below, so
    // there is something to scroll; the check on the bar's maximum proves it.
    for (int i = 0; i < 6; ++i) {
        auto routine = plansViewRoutine("r" + std::to_string(i), RoutineCadence::daily);
        routine.steps = {plansViewStep("a", "Step a"), plansViewStep("b", "Step b"), plansViewStep("c", "Step c")};
        model.routineList.push_back(routine);
    }
    model.notes.profileID = "p1";
    model.publish();
    auto view = makeView();
    view->resize(1280, 600);
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    auto* bar = view->findChild<QScrollArea*>(QStringLiteral("plans-scroll"))->verticalScrollBar();
    // The scroll range is worked out during layout, so pending events run before it is read.
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const int before = bar->value();
    auto* add = view->findChild<QAbstractButton*>(QStringLiteral("notes-add"));
    // The focus sits on the button that the rebuild is about to replace, which is the case at
    // risk.
    add->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(add->hasFocus());

    PlayerNote note;
    note.id = "n1";
    note.profileID = "p1";
    note.bodyMarkdown = "Bring a spade";
    model.notes.noteList.insert(model.notes.noteList.begin(), note);
    // Notes have a signal of their own, so the page is told through it and not by publishing.
    model.notes.notesChanged().emit();
    QApplication::processEvents();
    // A second round gives a turn to whatever the first one queued.
    QApplication::processEvents();
    // The new note makes the page longer, so the position may grow but must not jump back up.
    EXPECT_GE(bar->value(), before);
    // The old section waits for deletion; the focus is on the new one's button.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Looked up afresh because the earlier button is gone with its section. Before the deferred
    // deletion ran, the same name could have found the old one.
    auto* again = view->findChild<QAbstractButton*>(QStringLiteral("notes-add"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->hasFocus());
}

TEST_F(PlansPageViewTest, HeaderControlsShareARowOnlyWhenTheyFit) {
    auto wide = makeView(1280);
    wide->show();
    // Whether the buttons fit is known only after the window has been laid out.
    QApplication::processEvents();
    EXPECT_FALSE(wide->headerButtons()->isStacked());
    // On a wide window the column stops at its maximum width instead of filling the page.
    EXPECT_LE(wide->column()->width(), PlansView::maximumColumnWidth);
    auto narrow = makeView(420);
    narrow->show();
    QApplication::processEvents();
    EXPECT_TRUE(narrow->headerButtons()->isStacked());
}

TEST_F(PlansPageViewTest, CardsByCadenceAndPermission) {
    auto manual = plansViewRoutine("manual", RoutineCadence::manual);
    auto weekly = plansViewRoutine("weekly", RoutineCadence::weekly);
    // The title looks like markup on purpose: the label has to show the tags as typed.
    weekly.steps = {plansViewStep("s1", "<b>x</b>", true)};
    weekly.steps[0].note = "Bring seeds";
    weekly.isCompleteForRun = true;
    // The two days lie exactly one week apart, 25 February and 4 March, which makes the streak of
    // 2 weeks checked below.
    model.history["weekly"] = {{"weekly", "2026-03-04", plansTestNow, plansTestNow},
                               {"weekly", "2026-02-25", plansTestNow, plansTestNow}};
    model.routineList = {manual, weekly};
    model.permission = OrvaneNotificationPermission::denied;
    model.publish();
    auto view = makeView();
    EXPECT_EQ(view->routinesDetail(), QStringLiteral("2 saved"));
    EXPECT_EQ(view->emptyState(), nullptr);

    auto* manualCard = cardFor(*view, "manual");
    ASSERT_NE(manualCard, nullptr);
    EXPECT_EQ(manualCard->cadenceLabel()->text(), QStringLiteral("Manual"));
    // A manual routine never resets, so it has no reset switch and no streak, though its history
    // strip still has all 28 cells.
    EXPECT_EQ(manualCard->resetToggle(), nullptr);
    EXPECT_EQ(manualCard->historyStrip()->streakLabel(), nullptr);
    // No steps at all is shown as 0 of 0 and does not count as complete.
    EXPECT_EQ(manualCard->progressLabel()->text(), QStringLiteral("0 / 0"));
    EXPECT_EQ(manualCard->historyStrip()->cells().size(), 28);

    auto* weeklyCard = cardFor(*view, "weekly");
    ASSERT_NE(weeklyCard, nullptr);
    ASSERT_NE(weeklyCard->resetToggle(), nullptr);
    EXPECT_EQ(weeklyCard->resetToggle()->text(), QStringLiteral("Notify at weekly reset"));
    ASSERT_NE(weeklyCard->historyStrip()->streakLabel(), nullptr);
    EXPECT_EQ(weeklyCard->historyStrip()->streakLabel()->text(), QStringLiteral("2 week streak"));
    const auto cells = weeklyCard->historyStrip()->cells();
    ASSERT_EQ(cells.size(), 28);
    // The strip ends on the model's current day, so the last cell is 4 March.
    EXPECT_EQ(cells.back()->toolTip(), QStringLiteral("2026-03-04"));
    EXPECT_TRUE(cells.back()->isCompleted());
    // A finished run shows in two ways: the card takes the header surface and its progress text
    // turns moss.
    EXPECT_EQ(weeklyCard->content().surfaceRole, OrvaneSurfaceRole::header);
    EXPECT_EQ(weeklyCard->progressLabel()->palette().color(QPalette::WindowText),
              OrvaneTheme::color(ColorToken::accentMoss, OrvaneTheme::isDark(weeklyCard->progressLabel())));
    ASSERT_EQ(weeklyCard->stepRows().size(), 1u);
    auto* title = weeklyCard->stepRows()[0]->titleLabel();
    EXPECT_EQ(title->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(weeklyCard->stepRows()[0]->noteLabel()->text(), QStringLiteral("Bring seeds"));

    for (auto* card : view->cards()) {
        ASSERT_NE(card->permissionNote(), nullptr);
        EXPECT_EQ(card->permissionNote()->text(),
                  QStringLiteral("Desktop notifications are unavailable. Timers still work inside Orvane RS."));
    }
    model.permission = OrvaneNotificationPermission::allowed;
    model.publish();
    // Asks for the cards again, because publishing may have replaced those of the loop above.
    for (auto* card : view->cards()) {
        EXPECT_EQ(card->permissionNote(), nullptr);
    }
}

TEST_F(PlansPageViewTest, StepsTogglesAndButtonsAskTheModel) {
    auto daily = plansViewRoutine("daily", RoutineCadence::daily);
    daily.steps = {plansViewStep("s1", "Seeds"), plansViewStep("s2", "Compost")};
    model.routineList = {daily};
    model.publish();
    auto view = makeView();
    auto* card = cardFor(*view, "daily");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->resetToggle()->text(), QStringLiteral("Notify at daily reset"));
    card->stepRows()[1]->click();
    // Each request is recorded as the routine's id and the step's id.
    EXPECT_EQ(model.toggles, (std::vector<std::pair<std::string, std::string>>{{"daily", "s2"}}));
    // Looked up again, since the click changed the model and the old card may be gone.
    card = cardFor(*view, "daily");
    EXPECT_TRUE(card->stepRows()[1]->isShownDone());

    card->resetToggle()->click();
    EXPECT_EQ(model.resetSwitches, (std::vector<std::pair<std::string, bool>>{{"daily", true}}));
    EXPECT_TRUE(cardFor(*view, "daily")->resetToggle()->isChecked());

    cardFor(*view, "daily")->exportButton()->click();
    // The dialog is cancelled, so the proposed name is all that the export leaves behind.
    EXPECT_EQ(dialogs.proposedNames, (std::vector<QString>{QStringLiteral("routine-daily.orvaners-template.json")}));

    cardFor(*view, "daily")->editButton()->click();
    // The click returns with the sheet open, so the test can go on without running a nested event
    // loop.
    EXPECT_NE(qobject_cast<EditRoutineSheet*>(view->presentedSheet()), nullptr);
}

TEST_F(PlansPageViewTest, TemplateSheetHidesTheCompanionAndDisablesUsedSlugs) {
    GameRoutineTemplate herbs;
    herbs.slug = "herb-run";
    herbs.title = "Herb run";
    GameRoutineTemplate tears;
    // This template must get no button at all, unlike a used one, which is listed but disabled.
    tears.slug = "tears-of-guthix";
    GameRoutineTemplate birds;
    birds.slug = "birdhouse-run";
    birds.title = "Birdhouse run";
    model.templates = {herbs, tears, birds};
    auto used = plansViewRoutine("r", RoutineCadence::daily);
    // Taking the slug of the herb run is what marks that template as used.
    used.templateSlug = "herb-run";
    model.routineList = {used};
    model.publish();
    RoutineTemplateSheet sheet(model);
    const auto buttons = sheet.addButtons();
    // Three templates less the hidden one.
    ASSERT_EQ(buttons.size(), 2);
    // A button carries its template's slug as object name, which tells the rows apart.
    EXPECT_EQ(buttons[0]->objectName(), QStringLiteral("herb-run"));
    EXPECT_FALSE(buttons[0]->isEnabled());
    EXPECT_EQ(buttons[1]->objectName(), QStringLiteral("birdhouse-run"));
    EXPECT_TRUE(buttons[1]->isEnabled());
    EXPECT_EQ(sheet.size(), QSize(620, 650));
    // One click both adds the template and closes the sheet; no further confirmation follows.
    buttons[1]->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(model.addedTemplates, (std::vector<std::string>{"birdhouse-run"}));
}

// A step must stay with its line when lines are added above it or its text is edited. Matching by
// line number would hand the new line the id of A, and matching by title would lose B once it
// reads B2.
TEST_F(PlansPageViewTest, EditSheetKeepsStepsWithTheirTextWhenALineGoesOnTop) {
    auto routine = plansViewRoutine("r", RoutineCadence::daily);
    routine.steps = {plansViewStep("a", "A", true), plansViewStep("b", "B", true), plansViewStep("c", "C")};
    routine.steps[1].note = "note b";
    model.routineList = {routine};
    model.publish();
    EditRoutineSheet sheet(model, routine);
    auto* field = sheet.stepsField();
    // Enter at the start of the first line, then the new line typed above.
    QTextCursor cursor(field->document()->begin());
    field->setTextCursor(cursor);
    // Sent as a real key press, so the field splits the line the way typing does. Setting the
    // whole text anew would discard the lines that the steps are tied to.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(field, &enter);
    cursor = QTextCursor(field->document()->begin());
    field->setTextCursor(cursor);
    field->insertPlainText(QStringLiteral("N"));
    // And B retyped as B2.
    cursor = QTextCursor(field->document()->findBlockByNumber(2));
    // The new line is number 0 and moved A to 1, so number 2 is B.
    cursor.movePosition(QTextCursor::EndOfBlock);
    field->setTextCursor(cursor);
    field->insertPlainText(QStringLiteral("2"));
    ASSERT_EQ(field->toPlainText(), QStringLiteral("N\nA\nB2\nC"));
    sheet.save();
    ASSERT_EQ(model.replaced.size(), 1u);
    const auto& steps = model.replaced[0].steps;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].title, "N");
    // The new line starts undone and takes nothing from A, which stood there before and was done.
    EXPECT_FALSE(steps[0].isDone);
    EXPECT_EQ(steps[1].id, "a");
    EXPECT_EQ(steps[2].id, "b");
    EXPECT_EQ(steps[2].title, "B2");
    // The note has no place in the text field, so it survives only because the step was recognised
    // by its line.
    EXPECT_EQ(steps[2].note, "note b");
    EXPECT_EQ(steps[3].id, "c");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(PlansPageViewTest, EditSheetDeletesWithoutConfirmation) {
    auto routine = plansViewRoutine("r", RoutineCadence::weekly);
    routine.steps = {plansViewStep("a", "A")};
    model.routineList = {routine};
    model.publish();
    EditRoutineSheet sheet(model, routine);
    EXPECT_EQ(sheet.width(), 520);
    // A title of blanks cannot be saved, yet deleting must still work, since it does not depend on
    // the fields.
    sheet.titleField()->setText(QStringLiteral("  "));
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    sheet.deleteButton()->click();
    EXPECT_EQ(model.deleted, (std::vector<std::string>{"r"}));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(PlansPageViewTest, NewRoutineSheetHandsTheIconAsTyped) {
    NewRoutineSheet sheet(model);
    EXPECT_EQ(sheet.iconField()->text(), QStringLiteral("\u2611\uFE0F"));
    sheet.titleField()->setText(QStringLiteral(" Herbs "));
    // An emptied icon is handed on as an empty text and not as a missing value, which the check on
    // the emoji tells apart.
    sheet.iconField()->clear();
    // Four lines, two of them blank: the blank ones are dropped and the rest trimmed, leaving the
    // steps "a" and "b".
    sheet.stepsField()->setPlainText(QStringLiteral(" a \n\n  \n b"));
    sheet.chooseCadence(RoutineCadence::weekly);
    ASSERT_TRUE(sheet.confirmButton()->isEnabled());
    sheet.confirmButton()->click();
    ASSERT_EQ(model.routineList.size(), 1u);
    const auto& routine = model.routineList[0];
    EXPECT_EQ(routine.title, "Herbs");
    EXPECT_EQ(routine.emoji, std::optional<std::string>(""));
    // Choosing the weekly cadence is enough to get a reset day; the test never picks one.
    EXPECT_EQ(routine.weeklyResetDay, 3);
    ASSERT_EQ(routine.steps.size(), 2u);
    EXPECT_EQ(routine.steps[1].title, "b");
}

TEST(TimerSheet, OpensOnHerbRunAndHandsTheLabelUntouched) {
    PreviewPlansPageModel model;
    model.profileID = "p1";
    NewTimerSheet sheet(model);
    EXPECT_EQ(sheet.width(), 420);
    EXPECT_EQ(sheet.labelField()->text(), QStringLiteral("Herb run"));
    EXPECT_EQ(sheet.minutesField()->value(), 80);
    EXPECT_EQ(sheet.minutesField()->text(), QStringLiteral("80 minutes"));
    EXPECT_TRUE(sheet.startButton()->isEnabled());
    // The field holds its value within 1 to 10,080 minutes, the latter being seven days: 0 becomes
    // 1 and 20,000 becomes 10,080. The unit turns singular at 1.
    sheet.minutesField()->setValue(0);
    EXPECT_EQ(sheet.minutesField()->value(), 1);
    EXPECT_EQ(sheet.minutesField()->text(), QStringLiteral("1 minute"));
    sheet.minutesField()->setValue(20'000);
    EXPECT_EQ(sheet.minutesField()->value(), 10'080);
    sheet.labelField()->setText(QStringLiteral(" \t "));
    // A label of nothing but white space does not count as a label.
    EXPECT_FALSE(sheet.startButton()->isEnabled());
    sheet.labelField()->setText(QStringLiteral("  Herb run  "));
    sheet.minutesField()->setValue(80);
    sheet.startButton()->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // The outer blanks reach the model as typed, unlike a new routine's title, which is trimmed.
    EXPECT_EQ(model.timerRequests, (std::vector<PreviewPlansPageModel::TimerRequest>{{"  Herb run  ", 80, "custom"}}));
}

TEST(TimersPanel, EmptyRunsNoTimerAndRowsCountDown) {
    PreviewPlansPageModel model;
    model.profileID = "p1";
    model.clockNow = plansTestNow;
    PlansTimersPanel panel(model);
    EXPECT_EQ(panel.detailText(), QStringLiteral("0 active"));
    ASSERT_NE(panel.emptyText(), nullptr);
    EXPECT_EQ(panel.emptyText()->text(),
              QStringLiteral("No active timers. Start one for herbs, birdhouses, or any custom reminder."));
    // With nothing to count down the panel keeps its timer stopped, so an idle page does not wake
    // every second.
    EXPECT_FALSE(panel.isTicking());

    GrowTimer soon;
    soon.id = "t1";
    soon.label = "Ranarr";
    // Half a second past 61 shows how part seconds are treated: they are cut off, so the label
    // reads 01:01 and not 01:02.
    soon.readyAt = plansTestNow + std::chrono::milliseconds(61'500);
    GrowTimer done = soon;
    done.id = "t2";
    done.readyAt = plansTestNow - std::chrono::seconds(3);
    model.timers = {done, soon};
    // The panel stands alone here without the page, so the test tells it to read the model again.
    panel.reload();
    EXPECT_EQ(panel.detailText(), QStringLiteral("2 active"));
    EXPECT_TRUE(panel.isTicking());
    EXPECT_EQ(panel.tickTimer()->interval(), 1000);
    auto labels = panel.countdownLabels();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Ready"));
    EXPECT_EQ(labels[1]->text(), QStringLiteral("01:01"));
    // Half a second is left, which shows as 00:00 and is not yet ready.
    model.clockNow += std::chrono::seconds(61);
    panel.tick();
    // The label is the one fetched before the tick, so a tick has to change the text in place and
    // not rebuild the rows.
    EXPECT_EQ(labels[1]->text(), QStringLiteral("00:00"));
    // Now the ready time is half a second past, and the text changes.
    model.clockNow += std::chrono::seconds(1);
    panel.tick();
    EXPECT_EQ(labels[1]->text(), QStringLiteral("Ready"));
    EXPECT_EQ(labels[1]->palette().color(QPalette::WindowText),
              OrvaneTheme::color(ColorToken::accentAmber, OrvaneTheme::isDark(labels[1])));

    panel.dismissButtons()[0]->click();
    // The first row is the timer that was already ready, so its id is the one handed over.
    EXPECT_EQ(model.dismissed, (std::vector<std::string>{"t2"}));
    model.timers.clear();
    panel.reload();
    EXPECT_FALSE(panel.isTicking());
}

// An empty day shows on every card surface: its inset fill is all but the
// card's own colour in the dark scheme, so a keyline marks it.
TEST(RoutineHistoryStrip, EmptyDaysStandOutFromEveryCardSurface) {
    // Two schemes and three surfaces give six cases; the trace below names the one that fails.
    for (const bool dark : {true, false}) {
        for (const ColorToken surface : {ColorToken::bgPanel, ColorToken::bgPanelRaised, ColorToken::bgHeader}) {
            SCOPED_TRACE(::testing::Message() << (dark ? "dark " : "light ") << static_cast<int>(surface));
            QWidget card;
            OrvaneTheme::applyScheme(&card, dark);
            RoutineHistoryCell cell(QStringLiteral("2026-03-04"), false, &card);
            const QColor background = OrvaneTheme::color(surface, dark);
            QImage image(cell.size(), QImage::Format_RGB32);
            image.fill(background);
            // Leaves out the flag that paints the widget's background, so the card colour stays
            // wherever the cell itself draws nothing.
            cell.render(&image, {}, {}, QWidget::DrawChildren);
            int strongest = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Adds up the differences in red, green and blue and keeps the largest sum
                    // over all pixels, so a thin line is enough to count.
                    strongest = std::max(strongest, std::abs(pixel.red() - background.red()) +
                                                        std::abs(pixel.green() - background.green()) +
                                                        std::abs(pixel.blue() - background.blue()));
                }
            }
            // A pixel that differs by 10 in each of the three channels just passes.
            EXPECT_GE(strongest, 30);
        }
    }
}

}  // namespace
}  // namespace orvane
