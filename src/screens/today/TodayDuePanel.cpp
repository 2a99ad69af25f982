/*
 * Fills the panel body from top to bottom with an optional message, the routine rows, the steps of
 * one expanded routine and a footer. Clicks only emit signals carrying ids: neither the routines
 * nor the tick marks change here. The owner has to apply the toggle and make a new panel for the
 * new state to show.
 */
#include "screens/today/TodayDuePanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodayDuePanelContent.h"
#include "features/today/TodayRowDividers.h"
#include "screens/today/TodayCompletionMark.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayOneLineLabel.h"
#include "screens/today/TodayPanelEmptyMessage.h"
#include "screens/today/TodayRowButton.h"
#include "screens/today/TodaySymbolLabel.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

// Runs while the base class is being initialised, before any member of the panel exists, so it is
// a free function that works from its arguments alone. The constructor makes the same content
// again for the body.
TodayPanelHeader dueHeader(std::size_t rowCount, bool hasSavedRoutines) {
    TodayPanelHeader header;
    header.title = QStringLiteral("Routine Stack");
    header.softIcon = TodaySoftIconKind::navigationRoutines;
    header.detail = toQString(TodayDuePanelContent::make(rowCount, hasSavedRoutines).detail);
    return header;
}

}  // namespace

TodayDuePanel::TodayDuePanel(const std::vector<TodayRoutinePreview>& routines, bool hasSavedRoutines,
                             const std::optional<PlayerRoutine>& expandedRoutine, QWidget* parent)
    : TodayDashboardPanel(dueHeader(routines.size(), hasSavedRoutines), parent) {
    setObjectName(QStringLiteral("today-due-panel"));
    const TodayDuePanelContent content = TodayDuePanelContent::make(routines.size(), hasSavedRoutines);
    // The content decides whether a message is shown; the row loop below runs either way and adds
    // nothing for an empty list.
    if (content.empty) {
        body()->addSpacing(8);
        body()->addWidget(new TodayPanelEmptyMessage(*content.empty, this));
        body()->addSpacing(8);
    }
    for (std::size_t index = 0; index < routines.size(); ++index) {
        body()->addWidget(routineRow(routines[index]));
        if (todayRowHasDivider(routines, index)) {
            body()->addWidget(new TodayDivider(this));
        }
    }
    if (expandedRoutine) {
        addExpandedRoutine(*expandedRoutine);
    }
    // Added after the rows and before the footer, so spare height gathers between them and the
    // footer stays at the bottom.
    body()->addStretch(1);
    addFooter(hasSavedRoutines);
}

QWidget* TodayDuePanel::routineRow(const TodayRoutinePreview& preview) {
    // The whole row is one button, and the icon, texts and mark are its children, so a single
    // click handler and one accessible name cover them all.
    auto* button = new TodayRowButton(this);
    button->setObjectName(QStringLiteral("today-routine-row"));
    button->setAccessibleName(toQString(preview.title));
    button->setAccessibleDescription(preview.isDone ? QStringLiteral("Complete") : QStringLiteral("Due"));
    QHBoxLayout* row = button->row();
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(10);
    row->addWidget(new TodaySoftFacetedIcon(preview.iconKind, 34, button));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(new PlainLabel(toQString(preview.title), TextStyle::body, ColorToken::textPrimary, button));
    texts->addWidget(
        new TodayOneLineLabel(toQString(preview.detail), TextStyle::secondary, ColorToken::textSecondary, button));
    // The texts take the spare width, which keeps the tick boxes in a column at the right edge.
    row->addLayout(texts, 1);
    row->addSpacing(8);
    row->addWidget(new TodayCompletionMark(preview.isDone, button));
    // Copied so the click handler can own it: the preview belongs to the caller's vector and may
    // be gone by the time the row is clicked.
    const QString id = toQString(preview.id);
    connect(button, &QAbstractButton::clicked, this, [this, id] { Q_EMIT routineToggled(id); });
    return button;
}

void TodayDuePanel::addExpandedRoutine(const PlayerRoutine& routine) {
    body()->addWidget(new TodayDivider(this));
    body()->addSpacing(5);
    auto* title = new PlainLabel(toQString(routine.title), TextStyle::caption, ColorToken::textSecondary, this);
    title->setObjectName(QStringLiteral("today-expanded-title"));
    body()->addWidget(title);
    const QString routineID = toQString(routine.id);
    // Used directly as the bound for indexing the steps, so visibleStepCount() must not return
    // more than it is given. It also has to agree with moreStepsText() below, or the link would
    // misstate how many steps are hidden.
    const std::size_t shown = TodayDuePanelContent::visibleStepCount(routine.steps.size());
    for (std::size_t index = 0; index < shown; ++index) {
        const RoutineStep& step = routine.steps[index];
        body()->addSpacing(4);
        auto* button = new TodayRowButton(this);
        button->setObjectName(QStringLiteral("today-step-row"));
        button->setAccessibleName(toQString(step.title));
        button->setAccessibleDescription(step.isDone ? QStringLiteral("Complete") : QStringLiteral("Due"));
        button->row()->setSpacing(8);
        button->row()->addWidget(new TodayCompletionMark(step.isDone, button));
        button->row()->addWidget(
            new TodayOneLineLabel(toQString(step.title), TextStyle::secondary, ColorToken::textPrimary, button), 1);
        const QString stepID = toQString(step.id);
        // A step is reported together with its routine's id, so the receiver can find it without
        // searching every routine. Both ids are captured by value and outlive the routine passed
        // in.
        connect(button, &QAbstractButton::clicked, this,
                [this, routineID, stepID] { Q_EMIT stepToggled(routineID, stepID); });
        body()->addWidget(button);
    }
    // Without a text there is no link, and the steps are followed by the closing space alone. When
    // present, the link emits the same request as the footer's button instead of unfolding more
    // steps in place.
    if (const auto more = TodayDuePanelContent::moreStepsText(routine.steps.size())) {
        body()->addSpacing(4);
        auto* link = new TodayRowButton(this);
        link->setObjectName(QStringLiteral("today-more-steps"));
        link->setAccessibleName(toQString(*more));
        link->row()->addWidget(new PlainLabel(toQString(*more), TextStyle::caption, ColorToken::accentMoss, link));
        link->row()->addStretch(1);
        connect(link, &QAbstractButton::clicked, this, &TodayDuePanel::openRoutinesRequested);
        body()->addWidget(link);
    }
    body()->addSpacing(5);
}

void TodayDuePanel::addFooter(bool hasSavedRoutines) {
    // Only the footer fields are read from this content, so a row count of 0 will do as long as
    // they don't depend on the count.
    const TodayDuePanelContent content = TodayDuePanelContent::make(0, hasSavedRoutines);
    body()->addSpacing(6);
    auto* footer = new QHBoxLayout;
    footer->addWidget(new TodaySymbolLabel(toQString(content.footerLabel), toQString(content.footerSymbol),
                                           TextStyle::secondary, this));
    // Keeps the label at the left edge and the action at the right.
    footer->addStretch(1);
    auto* action =
        new TodayDisclosureAction(toQString(content.footerActionTitle), QStringLiteral("pencil"), false, false, this);
    connect(action, &QAbstractButton::clicked, this, &TodayDuePanel::openRoutinesRequested);
    footer->addWidget(action);
    body()->addLayout(footer);
}

}  // namespace orvane
