/*
 * Provides the shared body of a window-modal routine form, while a subclass decides what the input
 * means. Edits in the text fields and the cadence dropdown all lead to the subclass's
 * fieldsChanged(), which can read the fields through the accessors. The chosen cadence is kept in
 * cadenceValue_, apart from the dropdown, and is updated before fieldsChanged() runs. Cancel
 * rejects the dialog here, but confirm_ gets no handler in this class.
 */
#include "screens/plans/RoutineFormSheet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "features/plans/RoutineCardContent.h"
#include "screens/plans/RoutineIconFont.h"
#include "screens/sessions/NoteBodyEditor.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// The order matters: it sets the dropdown's rows, and cadenceAt() turns a row number back into a
// cadence through the same array. Daily comes first to match the initial cadenceValue_.
constexpr RoutineCadence routineFormCadences[] = {RoutineCadence::daily, RoutineCadence::weekly,
                                                  RoutineCadence::manual};

// Fills the four colours into a style sheet for the given scheme. The result is plain text with
// fixed colours, so the scheme must be known before it is called.
QString routineFormFieldStyle(bool dark) {
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; padding: 6px 8px; }"
               "QLineEdit:focus { border-color: %4; }")
        .arg(hex(ColorToken::bgInset), hex(ColorToken::textPrimary), hex(ColorToken::borderDim),
             hex(ColorToken::accentAmber));
}

QStringList routineFormCadenceTitles() {
    QStringList titles;
    for (const auto cadence : routineFormCadences) {
        titles.push_back(toQString(RoutineCardContent::cadenceTitleOf(cadence)));
    }
    return titles;
}

}  // namespace

// Maps a dropdown row to its cadence: 1 gives weekly, while -1 (no selection) or 3 falls back to
// daily. The bound 3 is the length of routineFormCadences and must change with it.
RoutineCadence RoutineFormSheet::cadenceAt(int index) {
    return index >= 0 && index < 3 ? routineFormCadences[index] : RoutineCadence::daily;
}

RoutineFormSheet::RoutineFormSheet(const QString& heading, const QString& confirmTitle, int editorMinimumHeight,
                                   QWidget* parent)
    : QDialog(parent) {
    setWindowModality(Qt::WindowModal);
    // A sheet without a parent uses the dark scheme. The scheme is applied before it is read back,
    // because the field styles below are built from that value.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    const bool dark = OrvaneTheme::isDark(this);
    setWindowTitle(heading);
    setFixedWidth(520);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(new PlainLabel(heading, TextStyle::screenTitle, ColorToken::textPrimary, this));

    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("routine-form-title"));
    title_->setPlaceholderText(QStringLiteral("Routine name"));
    title_->setAccessibleName(QStringLiteral("Routine name"));
    title_->setStyleSheet(routineFormFieldStyle(dark));
    column->addWidget(title_);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    icon_ = new QLineEdit(this);
    icon_->setObjectName(QStringLiteral("routine-form-icon"));
    icon_->setPlaceholderText(QStringLiteral("Icon"));
    icon_->setAccessibleName(QStringLiteral("Icon"));
    icon_->setFixedWidth(80);
    icon_->setFont(routineIconFont(16));
    icon_->setStyleSheet(routineFormFieldStyle(dark));
    row->addWidget(icon_);
    const auto titles = routineFormCadenceTitles();
    // The dropdown starts on the first title, which is daily, so it agrees with cadenceValue_
    // before the user has chosen anything.
    cadence_ = new OrvaneDropdown(QStringLiteral("Cadence"), titles, titles.front(), 0, 0, this);
    cadence_->setObjectName(QStringLiteral("routine-form-cadence"));
    row->addWidget(cadence_, 1);
    column->addLayout(row);

    column->addWidget(new PlainLabel(QStringLiteral("Steps \u2014 one per line"), TextStyle::bodyEmphasis,
                                     ColorToken::textPrimary, this));
    auto* editor = new NoteBodyEditor(this);
    editor->setMinimumHeight(editorMinimumHeight);
    // steps_ points at the text field inside the editor, so the editor goes into the layout while
    // signals and accessors use the inner field.
    steps_ = editor->field();
    steps_->setObjectName(QStringLiteral("routine-form-steps"));
    steps_->setAccessibleName(QStringLiteral("Steps"));
    column->addWidget(editor, 1);

    buttons_ = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right. A subclass can reach the row through
    // buttonRow() to add its own.
    buttons_->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel_->setObjectName(QStringLiteral("routine-form-cancel"));
    confirm_ = new OrvaneButton(confirmTitle, OrvaneButtonRole::primary, false, this);
    confirm_->setObjectName(QStringLiteral("routine-form-confirm"));
    buttons_->addWidget(cancel_);
    buttons_->addWidget(confirm_);
    column->addLayout(buttons_);

    // The connections come after the fields are set up, so nothing done to them above can call
    // fieldsChanged(). It is pure virtual and has no usable override until the subclass's own
    // construction has begun.
    connect(title_, &QLineEdit::textChanged, this, [this] { fieldsChanged(); });
    connect(icon_, &QLineEdit::textChanged, this, [this] { fieldsChanged(); });
    connect(steps_, &QPlainTextEdit::textChanged, this, [this] { fieldsChanged(); });
    connect(cadence_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        cadenceValue_ = cadenceAt(index);
        fieldsChanged();
    });
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
}

// Selects by title, which works because the dropdown's entries come from the same cadenceTitleOf()
// call. The value is stored first and fieldsChanged() is called directly, so the subclass hears of
// the change whether or not the dropdown reports a selection made in code. A subclass must be
// ready for that call before using this.
void RoutineFormSheet::chooseCadence(RoutineCadence cadence) {
    cadenceValue_ = cadence;
    cadence_->setSelection(toQString(RoutineCardContent::cadenceTitleOf(cadence)));
    fieldsChanged();
}

void RoutineFormSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
