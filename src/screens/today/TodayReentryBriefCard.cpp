/*
 * Fills a raised panel once from a ReentryBriefSummary. TodayReentryBriefCardContent turns the
 * summary into texts and a destination, and this code only places them. Heading, divider, rows and
 * button are appended to contentLayout() as they are made, so the order of the calls is the order
 * on screen.
 */
#include "screens/today/TodayReentryBriefCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodayReentryBriefCardContent.h"
#include "kit/LocalizedFormatter.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

// The argument is moved into brief_ before the body runs, so everything from here on,
// makeHeading() included, must read brief_ and not the emptied parameter.
TodayReentryBriefCard::TodayReentryBriefCard(ReentryBriefSummary brief, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent), brief_(std::move(brief)) {
    setObjectName(QStringLiteral("today-reentry-brief"));
    contentLayout()->setSpacing(12);
    contentLayout()->addWidget(makeHeading());
    contentLayout()->addWidget(new TodayDivider(this));
    const LocalizedFormatter formatter;
    // With no last session to report the row is left out instead of shown blank; the timers and
    // goals rows are added in every case.
    if (const auto session = TodayReentryBriefCardContent::lastSession(brief_, formatter)) {
        addSummaryRow(QStringLiteral("Last session"), toQString(*session));
    }
    addSummaryRow(QStringLiteral("Timers"), toQString(TodayReentryBriefCardContent::timers(brief_)));
    addSummaryRow(QStringLiteral("Goals"), toQString(TodayReentryBriefCardContent::goals(brief_)));
    action_ = new OrvaneButton(toQString(brief_.suggestedFirstAction), OrvaneButtonRole::primary, true, this);
    action_->setObjectName(QStringLiteral("today-reentry-action"));
    // Label and destination come from the same brief_, which keeps them in agreement. The
    // destination is captured by value, so a click does not read the summary again, and the card
    // only emits the request: opening the page is up to whoever listens.
    const RootDestination destination = TodayReentryBriefCardContent::suggestedDestination(brief_);
    connect(action_, &QAbstractButton::clicked, this,
            [this, destination] { Q_EMIT destinationRequested(destination); });
    // Left alignment keeps the button at its own width; without it the layout would stretch it
    // across the card.
    contentLayout()->addWidget(action_, 0, Qt::AlignLeft);
}

// Returns the heading without placing it, so the caller adds it to the layout. It reads brief_,
// which must be set by then.
QWidget* TodayReentryBriefCard::makeHeading() {
    auto* heading = new QWidget(this);
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::reentryBrief, 40, heading), 0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(new PlainLabel(QStringLiteral("While you were away"), TextStyle::sectionTitle,
                                    ColorToken::textPrimary, heading));
    const LocalizedFormatter formatter;
    auto* since = new PlainLabel(toQString(TodayReentryBriefCardContent::lastActivity(brief_, formatter)),
                                 TextStyle::caption, ColorToken::textSecondary, heading);
    since->setObjectName(QStringLiteral("today-reentry-last-activity"));
    lines->addWidget(since);
    row->addLayout(lines, 1);
    return heading;
}

// The stretch between the labels pushes the detail to the right edge. All rows share the same
// object names, so a lookup by name has to tell them apart by order or by title.
void TodayReentryBriefCard::addSummaryRow(const QString& title, const QString& detail) {
    auto* rowWidget = new QWidget(this);
    rowWidget->setObjectName(QStringLiteral("today-reentry-row"));
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    auto* titleLabel = new PlainLabel(title, TextStyle::body, ColorToken::textPrimary, rowWidget);
    titleLabel->setObjectName(QStringLiteral("today-reentry-row-title"));
    row->addWidget(titleLabel, 0, Qt::AlignVCenter);
    row->addStretch(1);
    auto* detailLabel = new PlainLabel(detail, TextStyle::secondary, ColorToken::textSecondary, rowWidget);
    detailLabel->setObjectName(QStringLiteral("today-reentry-row-detail"));
    row->addWidget(detailLabel, 0, Qt::AlignVCenter);
    contentLayout()->addWidget(rowWidget);
}

}  // namespace orvane
