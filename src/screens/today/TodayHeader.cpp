/*
 * Shows the page title with the profile summary, built twice: side by side, and stacked for narrow
 * widths. The constructor formats the summary once, builds both arrangements from it and offers
 * them to FirstFittingContainer, the row first so that it is preferred. The text is not refreshed
 * later, so a new profile or snapshot needs a new header.
 */
#include "screens/today/TodayHeader.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodayHeaderContent.h"
#include "kit/LocalizedFormatter.h"
#include "screens/today/TodayOneLineLabel.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

TodayHeader::TodayHeader(const std::string& profileName, const std::optional<HiscoreSnapshot>& snapshot,
                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("today-header"));
    setAccessibleName(QStringLiteral("Today"));
    const LocalizedFormatter formatter;
    // Must be set before arrangement() runs, since both layouts copy their text from it.
    summary_ = toQString(TodayHeaderContent::summary(profileName, snapshot, formatter));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fitting_ = new FirstFittingContainer(this);
    row_ = arrangement(true);
    stacked_ = arrangement(false);
    fitting_->addArrangement(row_);
    fitting_->addArrangement(stacked_);
    layout->addWidget(fitting_);
}

// Returns a box without a parent, which the constructor hands to fitting_. Both boxes use the same
// object names for title and summary, so a lookup by name should start from one arrangement, not
// from the header.
QWidget* TodayHeader::arrangement(bool row) {
    auto* box = new QWidget;
    auto* title = new PlainLabel(QStringLiteral("Today"), OrvaneTheme::serifFont(28, QFont::DemiBold),
                                 ColorToken::textPrimary, box);
    title->setObjectName(QStringLiteral("today-header-title"));
    if (row) {
        auto* summary = new PlainLabel(summary_, TextStyle::caption, ColorToken::textSecondary, box);
        summary->setObjectName(QStringLiteral("today-header-summary"));
        // On one line the summary asks for its full width, so the row stops fitting instead of
        // wrapping.
        summary->setWordWrap(false);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(title, 0, Qt::AlignBottom);
        layout->addStretch(1);
        layout->addWidget(summary, 0, Qt::AlignBottom);
    } else {
        // Narrow: the summary stays on one line, cut at its end.
        auto* summary = new TodayOneLineLabel(summary_, TextStyle::caption, ColorToken::textSecondary, box);
        summary->setObjectName(QStringLiteral("today-header-summary"));
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        layout->addWidget(title);
        layout->addWidget(summary);
    }
    return box;
}

}  // namespace orvane
