#pragma once

#include <QList>
#include <QWidget>

#include "foundation/Signal.h"
#include "records/routines/PlayerRoutine.h"

class QDialog;
class QVBoxLayout;

namespace orvane {

class ExportDialogs;
class NotesSection;
class OrvaneButton;
class FoldingRow;
class PlansPageModel;
class PlansTimersPanel;
class RoutineCard;
class TemplateSharingControls;

// The "routines" destination, titled "Plans": header with the timer,
// template, custom-routine and import controls, the companion warning, the
// timers panel, the routine cards (or the empty state) and the profile's
// notes, in one scrolling column at most 1060 px wide.
class PlansView : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 1060;

    PlansView(PlansPageModel& model, ExportDialogs& dialogs, QWidget* parent = nullptr);

    OrvaneButton* startTimerButton() const { return startTimer_; }
    OrvaneButton* addTemplateButton() const { return addTemplate_; }
    OrvaneButton* customRoutineButton() const { return customRoutine_; }
    TemplateSharingControls* importControls() const { return import_; }
    FoldingRow* headerButtons() const { return headerButtons_; }
    // Null while the model reports no issue.
    QWidget* banner() const { return banner_; }
    PlansTimersPanel* timersPanel() const { return timers_; }
    QString routinesDetail() const { return routinesDetail_; }
    // The empty state's panel and buttons; null while routines exist.
    QWidget* emptyState() const { return empty_; }
    OrvaneButton* chooseTemplateButton() const { return chooseTemplate_; }
    OrvaneButton* buildCustomButton() const { return buildCustom_; }
    QList<RoutineCard*> cards() const { return cards_; }
    NotesSection* notes() const { return notes_; }
    QWidget* column() const { return column_; }
    // The open sheet, or null.
    QDialog* presentedSheet() const { return sheet_; }

    void presentNewRoutine();
    void presentTemplates();
    void presentNewTimer();
    void presentEdit(const PlayerRoutine& routine);
    void reload();

private:
    void present(QDialog* sheet);

    PlansPageModel& model_;
    ExportDialogs& dialogs_;
    QWidget* column_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    FoldingRow* headerButtons_ = nullptr;
    OrvaneButton* startTimer_ = nullptr;
    OrvaneButton* addTemplate_ = nullptr;
    OrvaneButton* customRoutine_ = nullptr;
    TemplateSharingControls* import_ = nullptr;
    QWidget* banner_ = nullptr;
    PlansTimersPanel* timers_ = nullptr;
    QWidget* routinesArea_ = nullptr;
    QString routinesDetail_;
    QWidget* empty_ = nullptr;
    OrvaneButton* chooseTemplate_ = nullptr;
    OrvaneButton* buildCustom_ = nullptr;
    QList<RoutineCard*> cards_;
    NotesSection* notes_ = nullptr;
    QDialog* sheet_ = nullptr;
    SignalConnection changed_;
};

}  // namespace orvane
