/*
 * Lays out one row per timer, or an empty message, above a footer action that is there in both
 * cases. The header and the body both take their wording from TodayTimersPanelContent for the same
 * row count. Rows are built once and no pointers to them are kept, so new timer data needs a new
 * panel. Clicks leave as signals: the footer asks for the routines page, a ready row reports its
 * timer's id.
 */
#include "screens/today/TodayTimersPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodayRowDividers.h"
#include "features/today/TodayTimersPanelContent.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayPanelEmptyMessage.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

TodayPanelHeader timersHeader(std::size_t rowCount) {
    TodayPanelHeader header;
    header.title = QStringLiteral("Timers");
    header.softIcon = TodaySoftIconKind::sessionHourglass;
    header.detail = toQString(TodayTimersPanelContent::make(rowCount).detail);
    return header;
}

}  // namespace

TodayTimersPanel::TodayTimersPanel(const std::vector<TodayTimerPreview>& timers, QWidget* parent)
    : TodayDashboardPanel(timersHeader(timers.size()), parent) {
    setObjectName(QStringLiteral("today-timers-panel"));
    const TodayTimersPanelContent content = TodayTimersPanelContent::make(timers.size());
    if (content.empty) {
        body()->addWidget(new TodayPanelEmptyMessage(*content.empty, this));
    }
    for (std::size_t index = 0; index < timers.size(); ++index) {
        body()->addWidget(timerRow(timers[index]));
        if (todayRowHasDivider(timers, index)) {
            body()->addWidget(new TodayDivider(this));
        }
    }
    // Spare height goes here, which keeps the footer at the bottom under a short list; the 5
    // pixels remain when the list fills the panel.
    body()->addStretch(1);
    body()->addSpacing(5);
    auto* manage = new TodayDisclosureAction(toQString(content.footerActionTitle), std::nullopt, true, false, this);
    manage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(manage, &QAbstractButton::clicked, this, &TodayTimersPanel::openRoutinesRequested);
    body()->addWidget(manage);
}

// The text column stretches, so the value and any button sit at the right edge.
QWidget* TodayTimersPanel::timerRow(const TodayTimerPreview& timer) {
    auto* rowWidget = new QWidget(this);
    rowWidget->setObjectName(QStringLiteral("today-timer-row"));
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addWidget(new TodaySoftFacetedIcon(timer.iconKind, 34, rowWidget));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new PlainLabel(toQString(timer.title), TextStyle::body, ColorToken::textPrimary, rowWidget));
    texts->addWidget(new PlainLabel(toQString(timer.detail), TextStyle::caption, ColorToken::textSecondary, rowWidget));
    row->addLayout(texts, 1);
    // Digits of equal width keep values steady and comparable from row to row.
    auto* value = new PlainLabel(toQString(timer.value), OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                                 TodayTimersPanelContent::valueColor(timer.isReady), rowWidget);
    value->setObjectName(QStringLiteral("today-timer-value"));
    row->addWidget(value);
    // A timer still running gets no button, so it cannot be dismissed from here.
    if (timer.isReady) {
        auto* done = new OrvaneButton(QStringLiteral("Done"), OrvaneButtonRole::primary, true, rowWidget);
        done->setObjectName(QStringLiteral("today-timer-done"));
        // Copied for the lambda, since the timer reference may no longer be valid when the click
        // comes. The click only emits the id; the row itself stays.
        const QString id = toQString(timer.id);
        connect(done, &QAbstractButton::clicked, this, [this, id] { Q_EMIT timerDismissed(id); });
        row->addWidget(done);
    }
    return rowWidget;
}

}  // namespace orvane
