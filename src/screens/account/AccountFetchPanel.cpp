/*
 * Shows a name field, an account type picker and a fetch button, and turns what the player does
 * there into three signals. It does not decide the name or type itself: apply pushes the current
 * values in, and edits go out through rsnEdited, accountTypeChosen and fetchRequested. The
 * controls stand in a row or a column, chosen by arrangeControls after each apply and on each
 * resize of their container. While a fetch is in progress, a spinner lies over the blanked button.
 */
#include "screens/account/AccountFetchPanel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>

#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneSpinner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"

namespace orvane {

namespace {

constexpr int controlSpacing = 12;

// Follows the order of the EnumText table, since the constructor turns a picked index back into a
// type through that same table.
QStringList accountTypeLabels() {
    QStringList labels;
    for (const auto& [type, raw] : EnumText<AccountType>::values) {
        labels << AccountFetchPanel::accountTypeLabel(type);
    }
    return labels;
}

}  // namespace

QString AccountFetchPanel::accountTypeLabel(AccountType type) {
    switch (type) {
        case AccountType::main:
            return QStringLiteral("Main");
        case AccountType::ironman:
            return QStringLiteral("Ironman");
        case AccountType::hardcoreIronman:
            return QStringLiteral("Hardcore Ironman");
        case AccountType::ultimateIronman:
            return QStringLiteral("Ultimate Ironman");
        case AccountType::groupIronman:
            return QStringLiteral("Group Ironman");
        case AccountType::other:
            return QStringLiteral("Other");
    }
    // Reached by a value outside the enumerators. With no default case, a compiler can warn when a
    // new enumerator is missing from the switch.
    return {};
}

AccountFetchPanel::AccountFetchPanel(QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::header, false, false, parent),
      title_(new PlainLabel(QString(), TextStyle::sectionTitle, ColorToken::textPrimary, this)),
      controls_(new QWidget(this)),
      controlsLayout_(new QBoxLayout(QBoxLayout::LeftToRight, controls_)),
      nameField_(new QLineEdit(controls_)),
      accountTypePicker_(new OrvaneDropdown(QStringLiteral("Account type"), accountTypeLabels(),
                                            accountTypeLabel(AccountType::main), 160, 0, controls_)),
      fetchButton_(new OrvaneButton(QString(), OrvaneButtonRole::primary, false, controls_)),
      spinner_(new OrvaneSpinner(fetchButton_)) {
    QVBoxLayout* column = contentLayout();
    column->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(title_);
    auto* explanation =
        new PlainLabel(QStringLiteral("No Jagex login is needed. Orvane only reads the public hiscores for this RSN."),
                       TextStyle::secondary, ColorToken::textSecondary, this);
    explanation->setWordWrap(true);
    titles->addWidget(explanation);
    titleRow->addLayout(titles, 1);
    titleRow->addWidget(new SourceBadge(FactSource::publicData, this), 0, Qt::AlignTop);
    column->addLayout(titleRow);

    nameField_->setPlaceholderText(QStringLiteral("Old School RuneScape name"));
    nameField_->setMinimumWidth(180);
    nameField_->setMaximumWidth(320);
    nameField_->setAccessibleName(QStringLiteral("Old School RuneScape name"));
    accountTypePicker_->setMaximumWidth(260);
    fetchButton_->setLeadingSymbol(QStringLiteral("arrow.clockwise"));
    spinner_->hide();
    controlsLayout_->setContentsMargins(0, 0, 0, 0);
    controlsLayout_->setSpacing(controlSpacing);
    controlsLayout_->addWidget(nameField_, 1);
    controlsLayout_->addWidget(accountTypePicker_);
    controlsLayout_->addWidget(fetchButton_);
    controlsLayout_->addStretch(0);
    // The row must not hold the panel wide: when it no longer fits, the
    // controls fall into a column instead.
    controls_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    controls_->installEventFilter(this);
    column->addWidget(controls_);

    auto* refreshNote =
        new PlainLabel(QStringLiteral("Automatic refresh: on launch when the last snapshot is at least 6 hours old."),
                       TextStyle::caption, ColorToken::textSecondary, this);
    // Wrapped, as the controls above fall into a column: the note must not hold the panel wide either.
    refreshNote->setWordWrap(true);
    column->addWidget(refreshNote);

    // Editing only changes the name; Return does nothing.
    connect(nameField_, &QLineEdit::textEdited, this, &AccountFetchPanel::rsnEdited);
    // The index is looked up in the table that supplied the labels; -1 or an index past its end
    // emits nothing.
    connect(accountTypePicker_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        if (index >= 0 && static_cast<std::size_t>(index) < EnumText<AccountType>::values.size()) {
            Q_EMIT accountTypeChosen(EnumText<AccountType>::values[static_cast<std::size_t>(index)].first);
        }
    });
    connect(fetchButton_, &QAbstractButton::clicked, this, &AccountFetchPanel::fetchRequested);
}

void AccountFetchPanel::apply(const AccountPageContent::FetchPanel& panel, const std::string& rsn,
                              AccountType accountType) {
    title_->setText(toQString(panel.title));
    const QString name = toQString(rsn);
    // Set only when different, because setText moves the cursor to the end and would disturb
    // typing when the model sends back the name just typed. setText does not emit textEdited, so
    // apply causes no rsnEdited.
    if (nameField_->text() != name) {
        nameField_->setText(name);
    }
    accountTypePicker_->setSelection(accountTypeLabel(accountType));

    buttonTitle_ = toQString(panel.buttonTitle);
    if (panel.showsProgress) {
        // Keep the button's width while the spinner stands in for its label.
        fetchButton_->setMinimumWidth(fetchButton_->sizeHint().width());
        fetchButton_->setText(QString());
        fetchButton_->setLeadingSymbol(QString());
        // The button has no text now, so assistive tools learn its state from this name.
        fetchButton_->setAccessibleName(QStringLiteral("Fetching hiscores"));
        // Centred by hand, as the spinner is a child of the button but in no layout. A button of
        // 120 by 32 with a spinner of 16 by 16 puts it at (52, 8).
        spinner_->move((fetchButton_->width() - spinner_->sizeHint().width()) / 2,
                       (fetchButton_->height() - spinner_->sizeHint().height()) / 2);
        spinner_->show();
    } else {
        spinner_->hide();
        // Lifts the width held for the spinner, so the button can fit its label again.
        fetchButton_->setMinimumWidth(0);
        fetchButton_->setText(buttonTitle_);
        fetchButton_->setLeadingSymbol(QStringLiteral("arrow.clockwise"));
        fetchButton_->setAccessibleName(buttonTitle_);
    }
    fetchButton_->setEnabled(panel.buttonEnabled);
    // The button's label, and with it the width needed, may have changed without any resize of the
    // row.
    arrangeControls();
}

bool AccountFetchPanel::controlsInRow() const { return controlsLayout_->direction() == QBoxLayout::LeftToRight; }

void AccountFetchPanel::arrangeControls() {
    // The name field counts with its minimum of 180, not its size hint. If the other two hint 160
    // and 120, the sum is 180 + 160 + 120 + 2 * 12 = 484: a container 484 wide keeps the row, one
    // 483 wide gets the column.
    const int needed = nameField_->minimumWidth() + accountTypePicker_->sizeHint().width() +
                       fetchButton_->sizeHint().width() + 2 * controlSpacing;
    const auto direction = needed <= controls_->width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Nothing is touched while the direction stays the same, so a run of small resizes does not
    // keep invalidating the layout.
    if (controlsLayout_->direction() != direction) {
        controlsLayout_->setDirection(direction);
        const auto alignment = direction == QBoxLayout::LeftToRight ? Qt::AlignVCenter : Qt::AlignLeft;
        // The casts give the braced list one element type, without which the loop would not
        // compile.
        for (QWidget* control : {static_cast<QWidget*>(nameField_), static_cast<QWidget*>(accountTypePicker_),
                                 static_cast<QWidget*>(fetchButton_)}) {
            controlsLayout_->setAlignment(control, alignment);
        }
    }
    // The button may have another size by now, and no layout carries the spinner along with it.
    if (spinner_->isVisible()) {
        spinner_->move((fetchButton_->width() - spinner_->sizeHint().width()) / 2,
                       (fetchButton_->height() - spinner_->sizeHint().height()) / 2);
    }
}

// Watches controls_ and not the panel, since that is the width arrangeControls compares. The event
// still goes on to the base class.
bool AccountFetchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_ && event->type() == QEvent::Resize) {
        arrangeControls();
    }
    return OrvanePanel::eventFilter(watched, event);
}

}  // namespace orvane
