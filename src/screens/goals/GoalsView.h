#pragma once

#include <QWidget>

#include <functional>

#include "foundation/Signal.h"

class QDialog;
class QVBoxLayout;

namespace orvane {

class ExportDialogs;
class GoalCard;
class GoalsPageModel;
class NotesSection;
class OrvaneButton;
class TemplateSharingControls;

// The Goals destination: header with the new-goal, template and import
// controls, the companion warning, one card per goal (or the empty state)
// and the profile's notes, in one scrolling column at most 960 px wide.
class GoalsView : public QWidget {
    Q_OBJECT
public:
    // Makes the goal-template picker over the page; the page shows it modally.
    using TemplatePickerFactory = std::function<QDialog*(GoalsPageModel&, QWidget* parent)>;

    static constexpr int maximumColumnWidth = 960;

    GoalsView(GoalsPageModel& model, ExportDialogs& dialogs, TemplatePickerFactory templatePicker = {},
              QWidget* parent = nullptr);

    // The goal-template picker over the page model's picker model.
    static QDialog* defaultTemplatePicker(GoalsPageModel& model, QWidget* parent);

    OrvaneButton* newGoalButton() const { return newGoal_; }
    // Null while no template exists.
    OrvaneButton* templateButton() const { return fromTemplate_; }
    TemplateSharingControls* importControls() const { return import_; }
    // Null while the model reports no issue.
    QWidget* banner() const { return banner_; }
    QWidget* emptyState() const { return empty_; }
    QWidget* column() const { return column_; }
    QList<GoalCard*> cards() const;
    // The open sheet, or null.
    QDialog* presentedSheet() const { return sheet_; }

    void presentNewGoal();
    void presentTemplatePicker();
    void reload();

private:
    void present(QDialog* sheet);

    GoalsPageModel& model_;
    ExportDialogs& dialogs_;
    TemplatePickerFactory templatePicker_;
    QWidget* column_ = nullptr;
    QVBoxLayout* headerButtons_ = nullptr;
    OrvaneButton* newGoal_ = nullptr;
    OrvaneButton* fromTemplate_ = nullptr;
    TemplateSharingControls* import_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QWidget* banner_ = nullptr;
    QWidget* goalsArea_ = nullptr;
    QWidget* empty_ = nullptr;
    QString emptyMessage_;
    NotesSection* notes_ = nullptr;
    QList<GoalCard*> cards_;
    QDialog* sheet_ = nullptr;
    SignalConnection changed_;
};

}  // namespace orvane
