/*
 * Fills the form from a stored routine and hands the edited copy back to the model. loadSteps()
 * tags text blocks with step ids, which then travel with the text as Qt edits the document;
 * keepStepWithItsText() moves an id when a split would leave it on the wrong line. fieldsChanged()
 * copies fields and ids into form_, which decides both whether Save is enabled and what save()
 * sends.
 */
#include "screens/plans/EditRoutineSheet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include "features/plans/PlansPageModel.h"
#include "ui/OrvaneButton.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// The stored step an editor line was loaded from.
class RoutineStepBlockData final : public QTextBlockUserData {
public:
    explicit RoutineStepBlockData(std::string stepID) : stepID(std::move(stepID)) {}
    std::string stepID;
};

}  // namespace

EditRoutineSheet::EditRoutineSheet(PlansPageModel& model, PlayerRoutine routine, QWidget* parent)
    : RoutineFormSheet(QStringLiteral("Edit Routine"), QStringLiteral("Save"), 220, parent),
      model_(model),
      form_(std::move(routine)) {
    setObjectName(QStringLiteral("edit-routine-sheet"));
    delete_ = new QPushButton(QStringLiteral("Delete"), this);
    delete_->setObjectName(QStringLiteral("routine-form-delete"));
    buttonRow()->insertWidget(0, delete_);
    titleField()->setText(toQString(form_.title));
    iconField()->setText(toQString(form_.emoji));
    loadSteps();
    chooseCadence(form_.routine().cadence);
    // Until this point fieldsChanged() returns at once, so a call made while the fields are half
    // filled can't copy blank values into form_.
    loading_ = false;
    connect(stepsField()->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int charsAdded) { keepStepWithItsText(position, charsAdded); });
    connect(confirmButton(), &QAbstractButton::clicked, this, [this] { save(); });
    connect(delete_, &QAbstractButton::clicked, this, [this] { deleteRoutine(); });
    fieldsChanged();
}

void EditRoutineSheet::loadSteps() {
    QStringList titles;
    for (const auto& step : form_.routine().steps) {
        titles.push_back(toQString(step.title));
    }
    stepsField()->setPlainText(titles.join(QLatin1Char('\n')));
    QTextBlock block = stepsField()->document()->begin();
    for (const auto& step : form_.routine().steps) {
        if (!block.isValid()) {
            break;
        }
        // The block owns its user data and deletes it, so nothing here frees it.
        block.setUserData(new RoutineStepBlockData(step.id));
        block = block.next();
    }
}

// Qt keeps a split line's data on its first half. When text with line breaks
// goes in at the very start of a line (Enter there, or a paste), the line's
// own text ends up in the last new block, so its step goes there too.
void EditRoutineSheet::keepStepWithItsText(int position, int charsAdded) {
    if (charsAdded <= 0) {
        return;
    }
    auto* document = stepsField()->document();
    QTextBlock first = document->findBlock(position);
    QTextBlock last = document->findBlock(position + charsAdded);
    // With "Bank" starting at position 10, Enter before the B gives position 10 and one added
    // character: block 10 is the new empty line, block 11 holds "Bank", and the id moves. Enter
    // after "Ba" gives position 12, which isn't a block start, so the id stays.
    if (!first.isValid() || !last.isValid() || first == last || first.position() != position) {
        return;
    }
    auto* data = static_cast<RoutineStepBlockData*>(first.userData());
    if (data == nullptr || last.userData() != nullptr) {
        return;
    }
    // Copied first, because clearing the block's user data deletes the object `data` points to.
    const std::string stepID = data->stepID;
    first.setUserData(nullptr);
    last.setUserData(new RoutineStepBlockData(stepID));
}

void EditRoutineSheet::fieldsChanged() {
    if (loading_) {
        return;
    }
    form_.title = titleField()->text().toStdString();
    form_.emoji = iconField()->text().toStdString();
    form_.cadence = cadence();
    form_.editorLines.clear();
    for (QTextBlock block = stepsField()->document()->begin(); block.isValid(); block = block.next()) {
        const auto* data = static_cast<const RoutineStepBlockData*>(block.userData());
        // A line typed by the player has no block data, so it goes in without a step id.
        form_.editorLines.push_back(
            {block.text().toStdString(), data != nullptr ? std::optional<std::string>(data->stepID) : std::nullopt});
    }
    confirmButton()->setEnabled(form_.canSave());
}

void EditRoutineSheet::save() {
    fieldsChanged();
    if (!form_.canSave()) {
        return;
    }
    PlayerRoutine routine = form_.makeRoutine();
    // The routine is built before the sheet closes. PlansView deletes a finished sheet later, so
    // model_ is still usable on the next line.
    accept();
    model_.replaceRoutine(std::move(routine));
}

void EditRoutineSheet::deleteRoutine() {
    const std::string id = form_.routine().id;
    accept();
    model_.deleteRoutine(id);
}

}  // namespace orvane
