/*
 * Collects a new goal in a form object and adds it to the model. The fields write their edits into
 * form_, and refresh asks the form whether Create may be enabled. A type change goes to the form
 * first, after which rebuildSubject makes a subject picker and target range to match. create
 * checks the form again, builds the goal, closes the sheet and hands the goal to the model.
 */
#include "screens/goals/NewGoalSheet.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "features/goals/GoalsPageModel.h"
#include "screens/sessions/NoteBodyEditor.h"
#include "ui/InsetFieldStyle.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

const QStringList newGoalTypeLabels{QStringLiteral("Skill level"), QStringLiteral("Boss KC"),
                                    QStringLiteral("Custom milestones")};
// Runs parallel to newGoalTypeLabels: the picker reports an index that is looked up here, so index
// 1, "Boss KC", gives GoalType::bossKC. Both lists must keep the same order and length.
constexpr GoalType newGoalTypes[] = {GoalType::skillLevel, GoalType::bossKC, GoalType::custom};

QStringList newGoalOptions(const std::vector<std::string>& names) {
    QStringList options;
    for (const auto& name : names) {
        options.push_back(toQString(name));
    }
    return options;
}

}  // namespace

// The subject lists and the level cap are worked out once, from the model's state at opening, so
// later model changes do not alter an open sheet's choices. Without a parent the sheet takes the
// dark scheme.
NewGoalSheet::NewGoalSheet(GoalsPageModel& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      skills_(NewGoalForm::skillNames(model.skillOrder(), model.currentSnapshot())),
      bosses_(NewGoalForm::bossNames(model.bosses(), model.currentSnapshot())),
      maximumLevel_(NewGoalForm::maximumSkillLevel(model.xpTable())) {
    setObjectName(QStringLiteral("new-goal-sheet"));
    setWindowModality(Qt::WindowModal);
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    const bool dark = OrvaneTheme::isDark(this);
    setWindowTitle(QStringLiteral("New Goal"));
    setFixedWidth(500);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(
        new PlainLabel(QStringLiteral("New Goal"), TextStyle::screenTitle, ColorToken::textPrimary, this));

    type_ = new OrvaneDropdown(QStringLiteral("Type"), newGoalTypeLabels, newGoalTypeLabels.front(), 0, 0, this);
    type_->setObjectName(QStringLiteral("new-goal-type"));
    column->addWidget(type_);

    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("new-goal-title"));
    title_->setPlaceholderText(QStringLiteral("Goal title"));
    title_->setAccessibleName(QStringLiteral("Goal title"));
    title_->setStyleSheet(InsetFieldStyle::sheet(dark));
    column->addWidget(title_);

    subjectRow_ = new QWidget(this);
    subjectLayout_ = new QVBoxLayout(subjectRow_);
    subjectLayout_->setContentsMargins(0, 0, 0, 0);
    subjectLayout_->setSpacing(16);
    // One spin box serves both skill and boss goals. It is not put into the layout here, since
    // rebuildSubject adds it below the picker.
    target_ = new QSpinBox(subjectRow_);
    target_->setObjectName(QStringLiteral("new-goal-target"));
    target_->setGroupSeparatorShown(false);
    target_->setStyleSheet(InsetFieldStyle::sheet(dark));
    column->addWidget(subjectRow_);

    column->addWidget(new PlainLabel(QStringLiteral("Milestones \u2014 optional, one per line"),
                                     TextStyle::bodyEmphasis, ColorToken::textPrimary, this));
    auto* editor = new NoteBodyEditor(this);
    milestones_ = editor->field();
    milestones_->setObjectName(QStringLiteral("new-goal-milestones"));
    milestones_->setAccessibleName(QStringLiteral("Milestones"));
    column->addWidget(editor);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel_->setObjectName(QStringLiteral("new-goal-cancel"));
    create_ = new OrvaneButton(QStringLiteral("Create"), OrvaneButtonRole::primary, false, this);
    create_->setObjectName(QStringLiteral("new-goal-create"));
    buttons->addWidget(cancel_);
    buttons->addWidget(create_);
    column->addLayout(buttons);

    connect(type_, &OrvaneDropdown::selectionChanged, this,
            [this](int index, const QString&) { chooseType(newGoalTypes[index]); });
    connect(title_, &QLineEdit::textChanged, this, [this](const QString& text) {
        form_.title = text.toStdString();
        refresh();
    });
    connect(target_, &QSpinBox::valueChanged, this, [this](int value) { form_.target = value; });
    connect(milestones_, &QPlainTextEdit::textChanged, this, [this] {
        form_.milestonesText = milestones_->toPlainText().toStdString();
        refresh();
    });
    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(create_, &QAbstractButton::clicked, this, [this] { create(); });
    // Run last, since both calls use widgets made above; rebuildSubject also settles form_.target
    // before refresh tests the form.
    rebuildSubject();
    refresh();
}

// Choosing the current type again returns early, so the picked subject and target stay. Otherwise
// the form changes before the widgets, because rebuildSubject reads the type, subject and target
// from it.
void NewGoalSheet::chooseType(GoalType type) {
    if (type == form_.type) {
        return;
    }
    form_.changeType(type, skills_, bosses_, maximumLevel_);
    rebuildSubject();
    refresh();
}

// The subject picker and the stepper follow the type; a custom goal has neither.
void NewGoalSheet::rebuildSubject() {
    delete subject_;
    subject_ = nullptr;
    // The spin box leaves the layout so that it can be added again after the new picker; left in
    // place it would end up above it.
    subjectLayout_->removeWidget(target_);
    const bool custom = form_.type == GoalType::custom;
    subjectRow_->setVisible(!custom);
    if (custom) {
        return;
    }
    const bool skill = form_.type == GoalType::skillLevel;
    subject_ =
        new OrvaneDropdown(skill ? QStringLiteral("Skill") : QStringLiteral("Boss / activity"),
                           newGoalOptions(skill ? skills_ : bosses_), toQString(form_.subject), 0, 0, subjectRow_);
    subject_->setObjectName(QStringLiteral("new-goal-subject"));
    connect(subject_, &OrvaneDropdown::selectionChanged, this, [this](int, const QString& selection) {
        form_.subject = selection.toStdString();
        refresh();
    });
    subjectLayout_->addWidget(subject_);
    // setRange clamps the old value and would emit valueChanged, overwriting form_.target before
    // setValue reads it. With a cap of 99, a box still at 500 from a boss goal would store 99 in
    // place of the target the form now holds.
    const QSignalBlocker quiet(target_);
    target_->setPrefix(skill ? QStringLiteral("Target level: ") : QStringLiteral("Target KC: "));
    target_->setRange(skill ? 2 : 1,
                      skill ? static_cast<int>(maximumLevel_) : static_cast<int>(NewGoalForm::maximumKillCount));
    target_->setValue(static_cast<int>(form_.target));
    // What the stepper shows is what is stored, also when it had to clamp.
    form_.target = target_->value();
    subjectLayout_->addWidget(target_);
}

void NewGoalSheet::refresh() { create_->setEnabled(form_.canCreate(model_.activeProfileID())); }

void NewGoalSheet::create() {
    const auto profileID = model_.activeProfileID();
    // The active profile may have changed since refresh last set the button, and this method is
    // public, so both conditions are tested again.
    if (!profileID || !form_.canCreate(profileID)) {
        return;
    }
    // The goal is complete before accept, so closing the sheet cannot affect it. The goal count is
    // read before this one is added: with three goals in the model, makeGoal gets 3.
    PlayerGoal goal = form_.makeGoal(*profileID, model_.goals().size(), model_.now());
    accept();
    model_.addGoal(std::move(goal));
}

void NewGoalSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
