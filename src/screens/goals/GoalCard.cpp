/*
 * Builds a goal's widgets once from its face and later updates them in place when a newer record
 * has the same shape. showRecord either refuses before touching anything or stores the new goal
 * and face and pushes the changed parts into the existing widgets. Milestone clicks go to the page
 * model and do not alter the card; a tick changes when a later record is shown. Export reads the
 * stored goal, not the face.
 */
#include "screens/goals/GoalCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>
#include <optional>
#include <string>

#include "features/goals/GoalsPageModel.h"
#include "features/goals/TemplateSharing.h"
#include "kit/TodaySoftIconKind.h"
#include "screens/goals/GoalMilestoneRow.h"
#include "screens/goals/TemplateSharingActions.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneProgressBar.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/ProgressConfidenceBadge.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

GoalCard::GoalCard(GoalsPageModel& model, PlayerGoal goal, GoalCardFace face, ExportDialogs& dialogs, QWidget* parent)
    : QWidget(parent), model_(model), goal_(std::move(goal)), face_(std::move(face)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("goal-card"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The surface and the state label's colour are picked from the completed flag here only;
    // showRecord changes the label's text but neither of these.
    panel_ =
        new OrvanePanel(face_.completed ? OrvaneSurfaceRole::header : OrvaneSurfaceRole::standard, false, false, this);
    outer->addWidget(panel_);
    column_ = panel_->contentLayout();
    column_->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::navigationGoals, 42, panel_), 0, Qt::AlignVCenter);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(2);
    title_ = new PlainLabel(toQString(face_.title), TextStyle::sectionTitle, ColorToken::textPrimary, panel_);
    title_->setObjectName(QStringLiteral("goal-title"));
    title_->setWordWrap(true);
    titleBlock->addWidget(title_);
    titleBlock->addWidget(
        new PlainLabel(toQString(face_.typeLabel), TextStyle::caption, ColorToken::textSecondary, panel_));
    titleRow->addLayout(titleBlock, 1);
    titleRow->addSpacing(12);
    state_ = new PlainLabel(toQString(face_.stateLabel), TextStyle::caption,
                            face_.completed ? ColorToken::accentMoss : ColorToken::textSecondary, panel_);
    state_->setObjectName(QStringLiteral("goal-state"));
    titleRow->addWidget(state_, 0, Qt::AlignVCenter);
    column_->addLayout(titleRow);

    progress_ = new OrvaneProgressBar(face_.fraction, std::nullopt, OrvaneProgressTone::primary, false, 8, panel_);
    column_->addWidget(progress_);

    auto* detailRow = new QHBoxLayout;
    detail_ = new PlainLabel(toQString(face_.detail), OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                             ColorToken::textPrimary, panel_);
    detailRow->addWidget(detail_, 0, Qt::AlignVCenter);
    detailRow->addStretch(1);
    detailRow->addWidget(new SourceBadge(face_.source, panel_), 0, Qt::AlignVCenter);
    column_->addLayout(detailRow);

    // Without a pace no label is made and the pointer stays null, which showRecord tests before
    // using it.
    if (face_.pace) {
        pace_ = new PlainLabel(toQString(*face_.pace), TextStyle::caption, ColorToken::textSecondary, panel_);
        pace_->setObjectName(QStringLiteral("goal-pace"));
        column_->addWidget(pace_);
    }

    export_ = new OrvaneButton(QStringLiteral("Export template"), OrvaneButtonRole::quiet, true, panel_);
    export_->setObjectName(QStringLiteral("goal-export"));
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(export_);
    exportRow->addStretch(1);
    column_->addLayout(exportRow);
    connect(export_, &QAbstractButton::clicked, this, [this] { exportTemplate(); });

    if (face_.confidence) {
        confidence_ = new ProgressConfidenceBadge(*face_.confidence, panel_);
        column_->addWidget(confidence_);
    }

    for (const auto& milestone : face_.milestones) {
        auto* row = new GoalMilestoneRow(toQString(milestone.title), milestone.isDone, panel_);
        // The ID is copied because the loop variable refers into face_, which showRecord replaces
        // while the row and its click handler live on. The goal's ID can be read at click time,
        // since showRecord accepts no other goal.
        const std::string milestoneID = milestone.id;
        // Each click starts its own toggle, as quick clicks each mean one flip.
        connect(row, &QAbstractButton::clicked, this,
                [this, milestoneID] { model_.toggleMilestone(goal_.id, milestoneID); });
        // Rows are kept in the order of the face's milestones, because showRecord pairs the two by
        // index.
        milestones_.push_back(row);
        column_->addWidget(row);
    }
}

bool GoalCard::showRecord(PlayerGoal goal, GoalCardFace face) {
    // Checked before any change, so a refusal leaves the card as it was. The unguarded optional
    // reads and the milestone indexing further down rely on the shapes matching.
    if (goal.id != goal_.id || !face.hasShapeOf(face_)) {
        return false;
    }
    // Stored even when the face turns out equal: the record may differ in parts the face doesn't
    // show, and the export writes from it.
    goal_ = std::move(goal);
    if (face == face_) {
        return true;
    }
    if (face.title != face_.title) {
        title_->setText(toQString(face.title));
    }
    if (face.stateLabel != face_.stateLabel) {
        state_->setText(toQString(face.stateLabel));
    }
    progress_->setFraction(face.fraction);
    if (face.detail != face_.detail) {
        detail_->setText(toQString(face.detail));
    }
    // A label exists only if the card was built with a pace, and the shape check stands behind
    // reading the new one without a test.
    if (pace_ != nullptr && face.pace != face_.pace) {
        pace_->setText(toQString(*face.pace));
    }
    // Only the tick is refreshed; a row's title and the ID its click sends stay as they were
    // built.
    for (std::size_t i = 0; i < milestones_.size(); ++i) {
        milestones_[i]->setShownDone(face.milestones[i].isDone);
    }
    // Compared before the move, as the old face is gone afterwards. showConfidence reads the
    // stored face, so it must run after the move.
    const bool confidenceChanged = face.confidence != face_.confidence;
    face_ = std::move(face);
    if (confidenceChanged) {
        showConfidence();
    }
    return true;
}

// Needs an existing badge and a confidence in the stored face, so it is called only after
// showRecord has stored a face of the same shape.
void GoalCard::showConfidence() {
    // The badge sits just above the milestone rows; only it is made afresh.
    const int index = column_->indexOf(confidence_);
    // deleteLater leaves the old badge in the layout until the event loop runs, so it is hidden
    // now to take no space. If it sat at index 4, the new badge goes in at 4 and the hidden one
    // moves to 5 until it is deleted.
    confidence_->hide();
    confidence_->deleteLater();
    confidence_ = new ProgressConfidenceBadge(*face_.confidence, panel_);
    column_->insertWidget(index, confidence_);
}

// Encodes the goal as it stands at the click, stamped with the model's clock. A failure ends in
// the error dialog and never reaches the save step.
void GoalCard::exportTemplate() {
    std::optional<std::string> data;
    try {
        data = TemplateSharing::exportGoal(goal_, model_.now());
    } catch (const std::exception& error) {
        // No file is offered for a goal that cannot be written, but the
        // player learns why instead of seeing nothing happen.
        dialogs_.showError(QStringLiteral("Export failed"), toQString(error.what()));
        return;
    }
    TemplateSharingActions::exportTemplate(data, goal_.title, dialogs_);
}

}  // namespace orvane
