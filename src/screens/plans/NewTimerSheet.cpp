/*
 * Asks for a label and a length in minutes, then gives both to the model as a "custom" timer. The
 * constructor builds the whole sheet and wires it up; after that refresh() keeps the Start button
 * in step with the label. start() relies on that button's state as its only check, so refresh()
 * has to run on every label change.
 */
#include "screens/plans/NewTimerSheet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "features/plans/PlansPageModel.h"
#include "features/plans/RoutineStepLines.h"
#include "ui/InsetFieldStyle.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

NewTimerSheet::NewTimerSheet(PlansPageModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("new-timer-sheet"));
    setWindowModality(Qt::WindowModal);
    // Without a parent to take the scheme from, the sheet is dark. The scheme is applied first
    // because the field styles below are built from what isDark() then reports.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    const bool dark = OrvaneTheme::isDark(this);
    setWindowTitle(QStringLiteral("Start Timer"));
    setFixedWidth(420);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(
        new PlainLabel(QStringLiteral("Start Timer"), TextStyle::screenTitle, ColorToken::textPrimary, this));
    label_ = new QLineEdit(QStringLiteral("Herb run"), this);
    label_->setObjectName(QStringLiteral("new-timer-label"));
    label_->setPlaceholderText(QStringLiteral("Label"));
    label_->setAccessibleName(QStringLiteral("Label"));
    label_->setStyleSheet(InsetFieldStyle::sheet(dark));
    column->addWidget(label_);
    minutes_ = new QSpinBox(this);
    minutes_->setObjectName(QStringLiteral("new-timer-minutes"));
    // The range runs from one minute to 10,080, which is 7 x 24 x 60, or one week. The spin box
    // holds typed values to it, so start() needs no check of its own.
    minutes_->setRange(1, maximumMinutes);
    minutes_->setSingleStep(1);
    minutes_->setValue(80);
    minutes_->setSuffix(QStringLiteral(" minutes"));
    // "1 minute", not "1 minutes".
    connect(minutes_, &QSpinBox::valueChanged, this, [this](int value) {
        // This runs only when the value changes, so the plural suffix for the starting 80 is set
        // by hand above. Going from 2 to 1 gives "1 minute", and back to 2 gives "2 minutes".
        minutes_->setSuffix(value == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes"));
    });
    minutes_->setGroupSeparatorShown(false);
    minutes_->setAccessibleName(QStringLiteral("Minutes"));
    minutes_->setStyleSheet(InsetFieldStyle::sheet(dark));
    column->addWidget(minutes_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel_->setObjectName(QStringLiteral("new-timer-cancel"));
    start_ = new OrvaneButton(QStringLiteral("Start"), OrvaneButtonRole::primary, false, this);
    start_->setObjectName(QStringLiteral("new-timer-start"));
    buttons->addWidget(cancel_);
    buttons->addWidget(start_);
    column->addLayout(buttons);

    connect(label_, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(start_, &QAbstractButton::clicked, this, [this] { start(); });
    // Sets the button's first state, since the label got its text before the signal was connected.
    refresh();
}

// A label that is empty after trimming, such as three spaces, disables Start.
void NewTimerSheet::refresh() { start_->setEnabled(!RoutineStepLines::trimmed(label_->text().toStdString()).empty()); }

void NewTimerSheet::start() {
    // start() is public and can be called without a click, so a disabled button has to stop it
    // here too.
    if (!start_->isEnabled()) {
        return;
    }
    // The label goes as typed: the trim only decides whether Start is offered.
    const std::string label = label_->text().toStdString();
    const int minutes = minutes_->value();
    accept();
    model_.addGrowTimer(label, minutes, "custom");
}

void NewTimerSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
