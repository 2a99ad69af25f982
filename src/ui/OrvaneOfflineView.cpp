/*
 * Lays out a notice as one row: a symbol, a column of texts, and a button if retrying is allowed.
 * The view does no retrying itself; a click is passed on as retryRequested. When a time is given,
 * a timer rewrites the elapsed-time line while the view exists.
 */
#include "ui/OrvaneOfflineView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kit/RelativeTime.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

OrvaneOfflineView::OrvaneOfflineView(const QString& title, const QString& message, std::optional<Instant> lastUpdated,
                                     bool retryable, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), lastUpdated_(lastUpdated) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(
        new PlainLabel(SymbolGlyphs::glyph("wifi.slash"), SymbolGlyphs::font(24), ColorToken::accentClay, this), 0,
        Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new PlainLabel(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, this));
    messageLabel_ = new PlainLabel(message, TextStyle::secondary, ColorToken::textSecondary, this);
    messageLabel_->setWordWrap(true);
    texts->addWidget(messageLabel_);
    // Without a time there is neither label nor timer. refreshLastUpdated dereferences both the
    // time and the label, so it may run only once this branch has created the label.
    if (lastUpdated_) {
        lastUpdatedLabel_ = new PlainLabel({}, TextStyle::caption, ColorToken::textSecondary, this);
        texts->addWidget(lastUpdatedLabel_);
        // Fills the empty label at once; the first tick comes only after 30 seconds.
        refreshLastUpdated();
        ticker_.setInterval(30'000);
        connect(&ticker_, &QTimer::timeout, this, &OrvaneOfflineView::refreshLastUpdated);
        ticker_.start();
    }
    // The stretch gives spare width to the texts, so the symbol and the button stay at the row's
    // ends.
    row->addLayout(texts, 1);
    row->addSpacing(8);
    if (retryable) {
        auto* button = new OrvaneButton(tr("Retry"), OrvaneButtonRole::secondary, true, this);
        connect(button, &QAbstractButton::clicked, this, &OrvaneOfflineView::retryRequested);
        row->addWidget(button, 0, Qt::AlignTop);
    }
    contentLayout()->addLayout(row);
}

void OrvaneOfflineView::setMessage(const QString& message) { messageLabel_->setText(message); }

void OrvaneOfflineView::refreshLastUpdated() {
    // The elapsed time is worked out afresh from the wall clock, so late ticks add no error.
    const std::string elapsed = relativeTimeText(*lastUpdated_, std::chrono::system_clock::now());
    lastUpdatedLabel_->setText(tr("Last updated") + QLatin1Char(' ') + QString::fromStdString(elapsed));
}

}  // namespace orvane
