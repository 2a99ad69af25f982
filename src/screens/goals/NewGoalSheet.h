/*
 * Declares the dialog that gathers one new goal. Input handlers keep form_ current, refresh and
 * rebuildSubject bring the widgets in line with it, and create turns it into a goal for the page
 * model, which is held by reference and must outlive the sheet.
 */
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "features/goals/NewGoalForm.h"

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QVBoxLayout;

namespace orvane {

class GoalsPageModel;
class OrvaneButton;
class OrvaneDropdown;

// The window-modal sheet in which the player writes a skill, kill-count or
// custom goal. "Create" closes it at once and starts the add.
class NewGoalSheet : public QDialog {
    Q_OBJECT
public:
    explicit NewGoalSheet(GoalsPageModel& model, QWidget* parent = nullptr);

    const NewGoalForm& form() const { return form_; }
    OrvaneDropdown* typePicker() const { return type_; }
    QLineEdit* titleField() const { return title_; }
    // Null for custom goals.
    OrvaneDropdown* subjectPicker() const { return subject_; }
    QSpinBox* targetField() const { return target_; }
    QPlainTextEdit* milestonesField() const { return milestones_; }
    OrvaneButton* createButton() const { return create_; }
    OrvaneButton* cancelButton() const { return cancel_; }

    void chooseType(GoalType type);
    void create();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildSubject();
    void refresh();

    GoalsPageModel& model_;
    // Holds the entered values; the goal is built from this, not read back from the widgets.
    NewGoalForm form_;
    std::vector<std::string> skills_;
    std::vector<std::string> bosses_;
    // The constructor replaces this 99 with the cap derived from the model's XP table.
    std::int64_t maximumLevel_ = 99;
    OrvaneDropdown* type_ = nullptr;
    QLineEdit* title_ = nullptr;
    QWidget* subjectRow_ = nullptr;
    QVBoxLayout* subjectLayout_ = nullptr;
    // Deleted on a change of type, so a pointer got earlier from subjectPicker() must not be used
    // afterwards.
    OrvaneDropdown* subject_ = nullptr;
    QSpinBox* target_ = nullptr;
    QPlainTextEdit* milestones_ = nullptr;
    OrvaneButton* create_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
};

}  // namespace orvane
