/*
 * Keeps the chosen label, its index and the field's text in step. A click on the field builds a
 * fresh menu from the options, and a triggered entry goes through pick, which updates the
 * selection and then emits selectionChanged. Changes made through the setters emit nothing.
 */
#include "ui/OrvaneDropdown.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include "ui/DropdownField.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

OrvaneDropdown::OrvaneDropdown(const QString& title, const QStringList& options, const QString& selection,
                               int controlWidth, int labelWidth, QWidget* parent)
    : QWidget(parent), title_(title), options_(options), selection_(selection), field_(new DropdownField(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (!title.isEmpty()) {
        auto* label = new QLabel(title, this);
        label->setTextFormat(Qt::PlainText);
        label->setFont(OrvaneTheme::font(TextStyle::bodyEmphasis));
        label->setForegroundRole(QPalette::WindowText);
        if (labelWidth > 0) {
            label->setFixedWidth(labelWidth);
        }
        layout->addWidget(label);
    }
    field_->setMaximumFieldWidth(controlWidth);
    layout->addWidget(field_, controlWidth > 0 ? 0 : 1);
    if (controlWidth > 0) {
        layout->addStretch(0);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    connect(field_, &QAbstractButton::clicked, this, &OrvaneDropdown::openMenu);
    setFocusProxy(field_);
    // selection_ already holds this value, so it is the check of the field's own text in
    // setSelection that lets this first call fill the field.
    setSelection(selection);
}

void OrvaneDropdown::setSelection(const QString& selection) {
    // Stored before the early return, so the index is renewed even when the label stays the same.
    // indexOf gives the first match, or -1 for a value outside the options.
    selectedIndex_ = static_cast<int>(options_.indexOf(selection));
    // A page that re-applies its filters leaves a field showing its choice
    // alone: re-laying it out would re-lay the page around it.
    if (selection == selection_ && field_->text() == selection) {
        return;
    }
    selection_ = selection;
    field_->setText(selection);
    field_->updateGeometry();
    refreshAccessibility();
}

void OrvaneDropdown::setSelectedIndex(int index) {
    if (index < 0 || index >= options_.size()) {
        return;
    }
    setSelection(options_[index]);
    // setSelection has just stored the first equal label. With options A, B, A and index 2 it
    // stores 0, and this line puts 2 back.
    selectedIndex_ = index;
}

void OrvaneDropdown::refreshAccessibility() {
    const QString name = title_.isEmpty() ? tr("Selection") : title_;
    setAccessibleName(name);
    field_->setAccessibleName(name);
    setAccessibleDescription(selection_);
    field_->setAccessibleDescription(selection_);
}

void OrvaneDropdown::populateMenu(QMenu& menu) {
    for (int i = 0; i < options_.size(); ++i) {
        // Doubled so an "&" in an option shows as itself, not as a shortcut mark.
        QAction* action = menu.addAction(QString(options_[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        if (i == selectedIndex_) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        connect(action, &QAction::triggered, this, [this, i] { pick(i); });
    }
}

void OrvaneDropdown::openMenu() {
    QMenu menu(this);
    menu.setFont(OrvaneTheme::font(TextStyle::body));
    populateMenu(menu);
    menu.setMinimumWidth(field_->width());
    // exec returns once the menu closes, so the local menu outlives the pick made from it.
    menu.exec(field_->mapToGlobal(QPoint(0, field_->height())));
}

void OrvaneDropdown::pick(int index) {
    setSelectedIndex(index);
    // Emitted even when the entry picked was already selected.
    Q_EMIT selectionChanged(index, selection_);
}

}  // namespace orvane
