/*
 * Writes one row per reset line, computed for the moment passed in. There is no timer here, so the
 * countdowns stay as written until a new panel is built with a later time.
 */
#include "screens/today/TodayResetsPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodayResetsPanelContent.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

TodayPanelHeader resetsHeader() {
    TodayPanelHeader header;
    header.title = QStringLiteral("Resets");
    header.softIcon = TodaySoftIconKind::routineDailies;
    return header;
}

}  // namespace

TodayResetsPanel::TodayResetsPanel(Instant now, bool showsWeekly, QWidget* parent)
    : TodayDashboardPanel(resetsHeader(), parent) {
    setObjectName(QStringLiteral("today-resets-panel"));
    body()->setSpacing(8);
    bool first = true;
    for (const TodayResetsPanelContent::Line& line : TodayResetsPanelContent::lines(now, showsWeekly)) {
        // The divider goes before each line except the first, so two lines give line, divider,
        // line, and a single line gets none.
        if (!first) {
            body()->addWidget(new TodayDivider(this));
        }
        first = false;
        auto* row = new QHBoxLayout;
        row->addWidget(new PlainLabel(toQString(line.title), TextStyle::body, ColorToken::textPrimary, this));
        row->addStretch(1);
        // Tabular figures give every digit the same width, so the countdowns line up at the right
        // edge.
        auto* countdown =
            new PlainLabel(toQString(line.countdown), OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                           ColorToken::textSecondary, this);
        countdown->setObjectName(QStringLiteral("today-reset-countdown"));
        row->addWidget(countdown);
        body()->addLayout(row);
    }
    // Takes up spare height, so the lines stay together at the top.
    body()->addStretch(1);
}

}  // namespace orvane
