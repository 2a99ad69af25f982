#include "screens/goals/GoalCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>
#include <optional>
#include <string>

#include "features/goals/GoalCardContent.h"
#include "features/goals/GoalProgressCalculator.h"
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

GoalCard::GoalCard(GoalsPageModel& model, PlayerGoal goal, ExportDialogs& dialogs, const LocalizedFormatter& formatter,
                   QWidget* parent)
    : QWidget(parent), model_(model), goal_(std::move(goal)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("goal-card"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const bool completed = goal_.state == GoalState::completed;
    panel_ = new OrvanePanel(completed ? OrvaneSurfaceRole::header : OrvaneSurfaceRole::standard, false, false, this);
    outer->addWidget(panel_);
    auto* column = panel_->contentLayout();
    column->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::navigationGoals, 42, panel_), 0, Qt::AlignVCenter);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(2);
    auto* title = new PlainLabel(toQString(goal_.title), TextStyle::sectionTitle, ColorToken::textPrimary, panel_);
    title->setObjectName(QStringLiteral("goal-title"));
    title->setWordWrap(true);
    titleBlock->addWidget(title);
    titleBlock->addWidget(new PlainLabel(toQString(GoalCardContent::typeLabel(goal_.type)), TextStyle::caption,
                                         ColorToken::textSecondary, panel_));
    titleRow->addLayout(titleBlock, 1);
    titleRow->addSpacing(12);
    state_ = new PlainLabel(toQString(GoalCardContent::stateLabel(goal_.state)), TextStyle::caption,
                            completed ? ColorToken::accentMoss : ColorToken::textSecondary, panel_);
    state_->setObjectName(QStringLiteral("goal-state"));
    titleRow->addWidget(state_, 0, Qt::AlignVCenter);
    column->addLayout(titleRow);

    const GoalProgress progress = GoalProgressCalculator::progress(goal_, model_.currentSnapshot(), model_.xpTable());
    column->addWidget(
        new OrvaneProgressBar(progress.fraction, std::nullopt, OrvaneProgressTone::primary, false, 8, panel_));

    auto* detailRow = new QHBoxLayout;
    detailRow->addWidget(
        new PlainLabel(toQString(progress.detail), OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                       ColorToken::textPrimary, panel_),
        0, Qt::AlignVCenter);
    detailRow->addStretch(1);
    detailRow->addWidget(new SourceBadge(GoalCardContent::source(goal_.type), panel_), 0, Qt::AlignVCenter);
    column->addLayout(detailRow);

    const Instant now = model_.now();
    if (goal_.type != GoalType::custom) {
        pace_ = new PlainLabel(toQString(GoalCardContent::paceLabel(model_.pace(goal_, now), formatter)),
                               TextStyle::caption, ColorToken::textSecondary, panel_);
        pace_->setObjectName(QStringLiteral("goal-pace"));
        column->addWidget(pace_);
    }

    export_ = new OrvaneButton(QStringLiteral("Export template"), OrvaneButtonRole::quiet, true, panel_);
    export_->setObjectName(QStringLiteral("goal-export"));
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(export_);
    exportRow->addStretch(1);
    column->addLayout(exportRow);
    connect(export_, &QAbstractButton::clicked, this, [this] { exportTemplate(); });

    if (const auto assessment = model_.progressConfidence(goal_, now)) {
        column->addWidget(new ProgressConfidenceBadge(*assessment, panel_));
    }

    const auto shown = GoalCardContent::displayedMilestones(
        goal_, model_.goalTemplates(),
        [this](const GameGoalTemplateMilestone& milestone) { return model_.milestoneIsComplete(milestone); });
    for (const auto& milestone : shown) {
        auto* row = new GoalMilestoneRow(toQString(milestone.title), milestone.isDone, panel_);
        const std::string milestoneID = milestone.id;
        // Each click starts its own toggle, as quick clicks each mean one flip.
        connect(row, &QAbstractButton::clicked, this,
                [this, milestoneID] { model_.toggleMilestone(goal_.id, milestoneID); });
        milestones_.push_back(row);
        column->addWidget(row);
    }
}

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
