/*
 * Collects a new routine from the form fields and passes it to the model. Each run of
 * fieldsChanged() rebuilds form_ from the widgets and sets the Create button, which also depends
 * on an active profile.
 */
#include "screens/plans/NewRoutineSheet.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "features/plans/PlansPageModel.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"

namespace orvane {

NewRoutineSheet::NewRoutineSheet(PlansPageModel& model, QWidget* parent)
    : RoutineFormSheet(QStringLiteral("New Routine"), QStringLiteral("Create"), 180, parent), model_(model) {
    setObjectName(QStringLiteral("new-routine-sheet"));
    stepsField()->setFont(OrvaneTheme::font(TextStyle::body));
    iconField()->setText(toQString(form_.emoji));
    connect(confirmButton(), &QAbstractButton::clicked, this, [this] { create(); });
    fieldsChanged();
}

void NewRoutineSheet::fieldsChanged() {
    form_.title = titleField()->text().toStdString();
    form_.emoji = iconField()->text().toStdString();
    form_.cadence = cadence();
    form_.stepsText = stepsField()->toPlainText().toStdString();
    confirmButton()->setEnabled(form_.canCreate(model_.activeProfileID()));
}

void NewRoutineSheet::create() {
    // The profile is read again, since the button's state dates from the last fieldsChanged() and
    // the active profile may have changed since.
    const auto profileID = model_.activeProfileID();
    if (!profileID || !form_.canCreate(profileID)) {
        return;
    }
    // Built before accept(), with the current routine count and the model's clock as inputs.
    PlayerRoutine routine = form_.makeRoutine(*profileID, model_.routines().size(), model_.now());
    accept();
    model_.addRoutine(std::move(routine));
}

}  // namespace orvane
