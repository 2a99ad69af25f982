/*
 * Builds a panel for one routine from its own copy of the routine and a content snapshot, both set
 * at construction. The constructor lays out the title row, steps, optional controls and history
 * strip from top to bottom, and creates an optional control only when the content supplies its
 * text. User actions leave the card by different ways: step, timer and reset clicks call the
 * model, Edit is passed on as a signal, and Export goes through the template writer and the
 * dialogs. No handler here updates the labels or ticks, so newer data needs a newly built card.
 */
#include "screens/plans/RoutineCard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/goals/TemplateSharing.h"
#include "features/plans/PlansPageModel.h"
#include "features/plans/RoutineHistoryStrip.h"
#include "screens/goals/TemplateSharingActions.h"
#include "screens/plans/RoutineHistoryStripView.h"
#include "screens/plans/RoutineIconFont.h"
#include "screens/plans/RoutineStepRow.h"
#include "screens/settings/ModelBoundCheckBox.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {
// content_ is made from the routine_ member because the parameter has already been moved from.
// This relies on routine_ being declared before content_ in the class, since members are
// initialised in declaration order. The model and the dialogs are held by reference and must
// outlive the card.
RoutineCard::RoutineCard(PlansPageModel& model, PlayerRoutine routine, ExportDialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      model_(model),
      routine_(std::move(routine)),
      dialogs_(dialogs),
      content_(RoutineCardContent::make(routine_, model_.routineTemplates(), model_.growthTimes(),
                                        model_.resetNotificationRoutineIDs(), model_.notificationPermission())) {
    setObjectName(QStringLiteral("routine-card"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    panel_ = new OrvanePanel(content_.surfaceRole, false, false, this);
    outer->addWidget(panel_);
    auto* column = panel_->contentLayout();
    column->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    icon_ = new PlainLabel(toQString(content_.icon), routineIconFont(24), ColorToken::textPrimary, panel_);
    icon_->setObjectName(QStringLiteral("routine-icon"));
    titleRow->addWidget(icon_, 0, Qt::AlignVCenter);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(1);
    auto* title = new PlainLabel(toQString(content_.title), TextStyle::sectionTitle, ColorToken::textPrimary, panel_);
    title->setObjectName(QStringLiteral("routine-title"));
    title->setWordWrap(true);
    titleBlock->addWidget(title);
    cadence_ = new PlainLabel(toQString(content_.cadenceTitle), TextStyle::caption, ColorToken::textSecondary, panel_);
    cadence_->setObjectName(QStringLiteral("routine-cadence"));
    titleBlock->addWidget(cadence_);
    // The stretch factor hands the spare width to the title block, so the progress text and the
    // buttons keep their own width at the right while a long title wraps.
    titleRow->addLayout(titleBlock, 1);
    progress_ =
        new PlainLabel(toQString(content_.progressText), OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                       content_.progressColor, panel_);
    progress_->setObjectName(QStringLiteral("routine-progress"));
    titleRow->addWidget(progress_, 0, Qt::AlignVCenter);
    edit_ = new OrvaneButton(QStringLiteral("Edit"), OrvaneButtonRole::quiet, true, panel_);
    edit_->setObjectName(QStringLiteral("routine-edit"));
    titleRow->addWidget(edit_, 0, Qt::AlignVCenter);
    export_ = new OrvaneButton(QStringLiteral("Export"), OrvaneButtonRole::quiet, true, panel_);
    export_->setObjectName(QStringLiteral("routine-export"));
    titleRow->addWidget(export_, 0, Qt::AlignVCenter);
    column->addLayout(titleRow);
    connect(edit_, &QAbstractButton::clicked, this, &RoutineCard::editRequested);
    connect(export_, &QAbstractButton::clicked, this, [this] { exportTemplate(); });

    auto* stepList = new QVBoxLayout;
    stepList->setSpacing(0);
    // steps_ ends up in the same order as routine_.steps. A step without a note passes a null
    // QString, which counts as empty, so its row creates no note label.
    for (const auto& step : routine_.steps) {
        auto* row = new RoutineStepRow(toQString(step.title), step.note ? toQString(*step.note) : QString(),
                                       step.isDone, panel_);
        row->setObjectName(QStringLiteral("routine-step"));
        // The handler keeps its own copy of the step's id, while the routine's id is read from the
        // card at the time of the click.
        const std::string stepID = step.id;
        // Each click asks once; the tick shows when the model has reloaded.
        connect(row, &QAbstractButton::clicked, this,
                [this, stepID] { model_.toggleRoutineStep(routine_.id, stepID); });
        steps_.push_back(row);
        stepList->addWidget(row);
        stepList->addWidget(new TodayDivider(panel_));
    }
    // A layout made without a parent has no owner until addLayout() takes it, so the unused one
    // must be deleted by hand. It holds no rows or dividers in that case.
    if (!routine_.steps.empty()) {
        column->addLayout(stepList);
    } else {
        delete stepList;
    }

    if (content_.timerButtonTitle) {
        timer_ = new OrvaneButton(toQString(*content_.timerButtonTitle), OrvaneButtonRole::primary, true, panel_);
        timer_->setObjectName(QStringLiteral("routine-start-timer"));
        column->addWidget(timer_, 0, Qt::AlignLeft);
        connect(timer_, &QAbstractButton::clicked, this, [this] { model_.startTimer(routine_); });
    }
    if (content_.resetToggleTitle) {
        reset_ = new ModelBoundCheckBox(toQString(*content_.resetToggleTitle), panel_);
        reset_->setObjectName(QStringLiteral("routine-reset-toggle"));
        reset_->setFont(OrvaneTheme::font(TextStyle::caption));
        // The published value is set before the signal is connected, so filling in the box cannot
        // send a change request back to the model.
        reset_->showValue(content_.resetNotificationOn);
        column->addWidget(reset_, 0, Qt::AlignLeft);
        connect(reset_, &ModelBoundCheckBox::changeRequested, this,
                [this](bool on) { model_.setResetNotification(routine_, on); });
    }
    if (content_.permissionNote) {
        note_ =
            new PlainLabel(toQString(*content_.permissionNote), TextStyle::caption, ColorToken::textSecondary, panel_);
        note_->setObjectName(QStringLiteral("routine-permission-note"));
        note_->setWordWrap(true);
        column->addWidget(note_);
    }
    // A routine with no entry in the history map gets an empty run list, so the strip is still
    // built and shown for a routine that has never been run.
    const auto history = model_.routineHistory().find(routine_.id);
    const auto strip = RoutineHistoryStrip::make(
        routine_, history != model_.routineHistory().end() ? history->second : std::vector<RoutineRunHistory>{},
        model_.now());
    strip_ = new RoutineHistoryStripView(strip, panel_);
    column->addWidget(strip_);
}

// Works in two stages: the routine is encoded first, and only then is the result handed on with
// the title for saving. A std::exception from the first stage is shown to the player and ends the
// method, so the second stage is not reached after a failure.
void RoutineCard::exportTemplate() {
    std::optional<std::string> data;
    try {
        data = TemplateSharing::exportRoutine(routine_, model_.now());
    } catch (const std::exception& error) {
        // No file is offered for a routine that cannot be written, but the
        // player learns why instead of seeing nothing happen.
        dialogs_.showError(QStringLiteral("Export failed"), toQString(error.what()));
        return;
    }
    TemplateSharingActions::exportTemplate(data, routine_.title, dialogs_);
}

}  // namespace orvane
