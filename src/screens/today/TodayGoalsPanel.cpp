/*
 * Builds the goals panel once, from the goals it is given: a header, then either a row of goal
 * cells or an empty message, and a footer action under both. TodayGoalsPanelContent decides the
 * wording and whether the panel counts as empty. Nothing is updated afterwards, and the footer
 * click leaves only as the openGoalsRequested signal.
 */
#include "screens/today/TodayGoalsPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodayGoalsPanelContent.h"
#include "kit/LocalizedFormatter.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayGoalRing.h"
#include "screens/today/TodayOneLineLabel.h"
#include "screens/today/TodayPanelEmptyMessage.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

// A free function because the base class needs the header before the panel itself exists. Only the
// detail is taken from the content here, with the snapshot flag passed as false, so a detail that
// came to depend on the snapshot would not show it.
TodayPanelHeader goalsHeader(std::size_t goalCount) {
    TodayPanelHeader header;
    header.title = QStringLiteral("Active Goals");
    header.softIcon = TodaySoftIconKind::navigationGoals;
    header.detail = toQString(TodayGoalsPanelContent::make(goalCount, false).detail);
    return header;
}

QWidget* goalCell(const TodayGoalPreview& goal, const LocalizedFormatter& formatter, QWidget* parent) {
    const QString percent = toQString(formatter.percent(goal.progress));
    auto* cell = new QWidget(parent);
    cell->setObjectName(QStringLiteral("today-goal-cell"));
    cell->setAccessibleName(toQString(goal.title));
    cell->setAccessibleDescription(percent);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(new TodayGoalRing(goal, percent, cell), 0, Qt::AlignHCenter);
    // Takes the cell's full width and centres its text inside it. The label asks for no width of
    // its own, so a long title is cut instead of widening its cell at the others' cost.
    auto* title = new TodayOneLineLabel(toQString(goal.title), TextStyle::body, ColorToken::textPrimary, cell);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* detail = new PlainLabel(toQString(goal.detail), OrvaneTheme::tabularFiguresFont(TextStyle::caption),
                                  ColorToken::textSecondary, cell);
    detail->setAlignment(Qt::AlignHCenter);
    detail->setWordWrap(true);
    column->addWidget(detail);
    return cell;
}

}  // namespace

TodayGoalsPanel::TodayGoalsPanel(const std::vector<TodayGoalPreview>& goals, bool hasSnapshot, QWidget* parent)
    : TodayDashboardPanel(goalsHeader(goals.size()), parent) {
    setObjectName(QStringLiteral("today-goals-panel"));
    const TodayGoalsPanelContent content = TodayGoalsPanelContent::make(goals.size(), hasSnapshot);
    body()->setSpacing(4);
    if (content.empty) {
        body()->addWidget(new TodayPanelEmptyMessage(*content.empty, this));
        body()->addStretch(1);
    } else {
        const LocalizedFormatter formatter;
        auto* cells = new QHBoxLayout;
        cells->setSpacing(8);
        for (const TodayGoalPreview& goal : goals) {
            // Equal stretch shares the width among the cells, and top alignment keeps the rings
            // level when one goal's detail wraps to more lines than its neighbour's.
            cells->addWidget(goalCell(goal, formatter, this), 1, Qt::AlignTop);
        }
        body()->addLayout(cells);
        body()->addStretch(1);
    }
    body()->addWidget(new TodayDivider(this));
    auto* action = new TodayDisclosureAction(toQString(content.footerActionTitle), std::nullopt, true, false, this);
    action->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(action, &QAbstractButton::clicked, this, &TodayGoalsPanel::openGoalsRequested);
    body()->addWidget(action);
}

}  // namespace orvane
