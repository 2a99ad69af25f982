/*
 * Builds the bank value page: an issue banner, the value and history cards or an empty-state
 * panel, and the holdings view below them. refresh() throws away and rebuilds the banner and the
 * cards on each model change, but keeps the holdings view as long as there are captures, so its
 * search and picks survive. The first show and a change of history window start a detached load in
 * the model. Widths flow the other way: resizeEvent() and refresh() call arrangeCards(), which
 * sets the direction of the cards and tells the holdings view whether it is narrow.
 */
#include "screens/bank/BankValueView.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "features/bank/BankValueScreenText.h"
#include "features/bank/BankValueToolModel.h"
#include "kit/GPFormatter.h"
#include "kit/LocalizedFormatter.h"
#include "screens/bank/BankHoldingsView.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneSpinner.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneTimeSeriesChart.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/ScrollingPageColumn.h"

namespace orvane {
namespace {

// The first is the least column width that puts the two cards side by side; the second caps the
// page column and is used again when arrangeCards() works out that width.
constexpr int kBankCardsSideBySideWidth = 760;
constexpr int kBankColumnWidth = 1100;

QString bankQt(const std::string& text) { return QString::fromStdString(text); }

// Widgets are hidden and detached at once but deleted later, because a history window button in
// the slot may be emitting the click that led to this refresh.
void clearBankSlot(QVBoxLayout* slot) {
    while (auto* item = slot->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // Deletes the layout item alone; the widget it pointed to is dealt with above.
        delete item;
    }
}

// The model is held by reference across the await, so it must outlive the load.
Task<void> runBankHistoryLoad(BankValueToolModel& model, BankHistoryWindow window) {
    auto load = model.loadSnapshots(window);
    co_await load;
}

}  // namespace

BankValueView::BankValueView(BankValueToolModel& model, QWidget* parent)
    : QWidget(parent), model_(model), formatter_(std::make_unique<LocalizedFormatter>()) {
    setObjectName(QStringLiteral("bank-value"));
    auto* page = ScrollingPageColumn::fill(*this, QStringLiteral("bank-value"), kBankColumnWidth).column;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    header->addWidget(new PlainLabel(QStringLiteral("Bank value"), TextStyle::screenTitle, ColorToken::textPrimary));
    auto* subtitle =
        new PlainLabel(QStringLiteral("Local bank snapshots from Orvane Connect, priced with OSRS Wiki GE highs."),
                       TextStyle::secondary, ColorToken::textSecondary);
    subtitle->setWordWrap(true);
    header->addWidget(subtitle);
    column->addLayout(header);

    // Three slots fix the order on the page while their contents come and go. Holdings have a slot
    // of their own so that clearing the main slot leaves them alone.
    bannerSlot_ = new QVBoxLayout;
    bannerSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bannerSlot_);
    mainSlot_ = new QVBoxLayout;
    mainSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(mainSlot_);
    holdingsSlot_ = new QVBoxLayout;
    holdingsSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(holdingsSlot_);

    auto* note = new PlainLabel(
        QStringLiteral("Limitation: values use OSRS Wiki GE high prices as a sell-side estimate, not instant GE offers "
                       "or bond-adjusted wealth. Untradeables and missing quotes are omitted from the total (shown as "
                       "partial). Bank data stays on this computer and is excluded from profile export."),
        TextStyle::caption, ColorToken::textSecondary);
    note->setObjectName(QStringLiteral("bank-value-limitation"));
    note->setWordWrap(true);
    column->addWidget(note);
    column->addStretch(1);

    // Subscribed after the slots exist, since refresh() clears them without checking. The call
    // after it fills the page from what the model already holds.
    changed_ = model_.changed().connect([this] { refresh(); });
    refresh();
}

// Defined here, where LocalizedFormatter is a complete type for unique_ptr to destroy.
BankValueView::~BankValueView() = default;

// Clicking the current window does nothing. Otherwise the new window is stored first, because
// load() passes it to the model and refresh() uses it to mark the chosen button.
void BankValueView::setHistoryWindow(BankHistoryWindow window) {
    if (window == window_) {
        return;
    }
    window_ = window;
    load();
    refresh();
}

// The history is loaded on the first show only, so building the page without showing it starts no
// load.
void BankValueView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!appeared_) {
        appeared_ = true;
        load();
    }
}

void BankValueView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeCards();
}

void BankValueView::load() { startDetached(runBankHistoryLoad(model_, window_)); }

// Called on resize and after a rebuild, so either pointer may still be null. A view 792 wide
// leaves 760 and puts the cards side by side; 791 leaves 759 and stacks them, and the pickers in
// the holdings view with them.
void BankValueView::arrangeCards() {
    const bool wide = std::min(width() - 32, kBankColumnWidth) >= kBankCardsSideBySideWidth;
    if (cardsLayout_ != nullptr) {
        cardsLayout_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    if (holdings_ != nullptr) {
        holdings_->setNarrow(!wide);
    }
}

// Rebuilds the page from the model and starts no load. The banner comes first and is shown whether
// or not there are captures.
void BankValueView::refresh() {
    clearBankSlot(bannerSlot_);
    if (const auto issue = model_.bankIssue()) {
        auto* banner = new OrvaneWarningBanner(QStringLiteral("Bank value"), bankQt(*issue));
        banner->setObjectName(QStringLiteral("bank-value-issue"));
        bannerSlot_->addWidget(banner);
    }

    clearBankSlot(mainSlot_);
    // The layout belongs to the cards just cleared. Without this, a resize in the empty state
    // would reach a deleted layout through arrangeCards().
    cardsLayout_ = nullptr;
    const auto snapshots = model_.bankSnapshots();
    if (snapshots.empty()) {
        // With no captures left the holdings view goes too, along with its search, sort and picks.
        // A later capture gets a fresh one.
        if (holdings_ != nullptr) {
            holdings_->hide();
            holdings_->setParent(nullptr);
            holdings_->deleteLater();
            holdings_ = nullptr;
        }
        auto* empty = new OrvanePanel(OrvaneSurfaceRole::standard);
        empty->setObjectName(QStringLiteral("bank-value-empty"));
        empty->contentLayout()->setSpacing(12);
        empty->contentLayout()->addWidget(
            new PlainLabel(QStringLiteral("No bank snapshot yet"), TextStyle::sectionTitle, ColorToken::textPrimary));
        auto* how = new PlainLabel(
            QStringLiteral("In RuneLite, enable Orvane Connect \u2192 Bank (off by default), then open your bank once. "
                           "Snapshots are written to the local journal and priced here."),
            TextStyle::secondary, ColorToken::textSecondary);
        how->setWordWrap(true);
        empty->contentLayout()->addWidget(how);
        // The spinner row shows that a first capture has arrived and is still being priced, so the
        // page does not look idle.
        if (model_.isProcessingBankSnapshot()) {
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            row->addWidget(new OrvaneSpinner);
            auto* pricing =
                new PlainLabel(QStringLiteral("Pricing snapshot\u2026"), TextStyle::caption, ColorToken::textSecondary);
            pricing->setObjectName(QStringLiteral("bank-value-pricing"));
            row->addWidget(pricing);
            row->addStretch(1);
            empty->contentLayout()->addLayout(row);
        }
        mainSlot_->addWidget(empty);
        // The empty state ends here, because makeCards() needs at least one capture.
        return;
    }
    mainSlot_->addWidget(makeCards());
    // New cards start side by side, so they are set to the current width straight away instead of
    // at the next resize.
    arrangeCards();
    // An existing holdings view is left alone: it listens to the model itself and redraws on its
    // own.
    if (holdings_ == nullptr) {
        holdings_ = new BankHoldingsView(model_);
        holdingsSlot_->addWidget(holdings_);
        // The call above ran before this view existed, so a second one tells it whether it is
        // narrow.
        arrangeCards();
    }
}

// Needs a non-empty capture list, which refresh() checks first, as front() on an empty one is
// undefined. Sets `cardsLayout_` and returns a widget without a parent, which the main slot takes
// over.
QWidget* BankValueView::makeCards() {
    const auto snapshots = model_.bankSnapshots();
    const auto& newest = snapshots.front();
    auto* cards = new QWidget;
    cards->setObjectName(QStringLiteral("bank-value-cards"));
    cardsLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, cards);
    cardsLayout_->setContentsMargins(0, 0, 0, 0);
    cardsLayout_->setSpacing(16);

    auto* value = new OrvanePanel(OrvaneSurfaceRole::raised);
    value->setObjectName(QStringLiteral("bank-value-card"));
    value->contentLayout()->setSpacing(12);
    auto* total = new PlainLabel(bankQt(GPFormatter::string(newest.totalGP)),
                                 OrvaneTheme::serifFont(34, QFont::DemiBold), ColorToken::textPrimary);
    total->setObjectName(QStringLiteral("bank-value-total"));
    value->contentLayout()->addWidget(total);
    // There is no delta until the model can compare two captures, and a waiting text then takes
    // its place.
    if (const auto delta = model_.bankValueDelta()) {
        const auto line = BankValueScreenText::deltaLine(*delta);
        auto* label = new PlainLabel(bankQt(line.text), OrvaneTheme::digitsFont(TextStyle::bodyEmphasis),
                                     line.isLoss ? ColorToken::accentAmber : ColorToken::accentMoss);
        label->setObjectName(QStringLiteral("bank-value-delta"));
        // The token name is stored as a property so that the colour choice can be read back from
        // the label. It follows the same isLoss test as the colour, and the two must change
        // together.
        label->setProperty("colorToken", line.isLoss ? QStringLiteral("accentAmber") : QStringLiteral("accentMoss"));
        value->contentLayout()->addWidget(label);
    } else {
        auto* waiting = new PlainLabel(QStringLiteral("Waiting for a second snapshot to show change."),
                                       TextStyle::secondary, ColorToken::textSecondary);
        waiting->setObjectName(QStringLiteral("bank-value-waiting"));
        value->contentLayout()->addWidget(waiting);
    }
    auto* meta = new PlainLabel(
        bankQt(BankValueScreenText::valueMetaLine(newest, formatter_->abbreviatedDateShortTime(newest.capturedAt))),
        TextStyle::caption, ColorToken::textSecondary);
    meta->setObjectName(QStringLiteral("bank-value-meta"));
    value->contentLayout()->addWidget(meta);
    // Keeps the text at the top when the history card beside it is taller.
    value->contentLayout()->addStretch(1);
    cardsLayout_->addWidget(value, 1);

    auto* history = new OrvanePanel(OrvaneSurfaceRole::standard);
    history->setObjectName(QStringLiteral("bank-history-card"));
    history->contentLayout()->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* heading =
        new OrvaneSectionHeader(QStringLiteral("History"), QString::number(static_cast<qulonglong>(snapshots.size())));
    heading->setObjectName(QStringLiteral("bank-history-header"));
    top->addWidget(heading, 1);
    auto* picker = new QWidget;
    picker->setObjectName(QStringLiteral("bank-history-window"));
    picker->setAccessibleName(QStringLiteral("Window"));
    picker->setMaximumWidth(220);
    auto* segments = new QHBoxLayout(picker);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(4);
    // The buttons are made anew on each refresh, so the primary role simply follows `window_` and
    // no button has to be updated in place.
    for (const auto window : {BankHistoryWindow::days30, BankHistoryWindow::days90, BankHistoryWindow::all}) {
        auto* button = new OrvaneButton(bankQt(std::string(label(window))),
                                        window == window_ ? OrvaneButtonRole::primary : OrvaneButtonRole::quiet, true);
        button->setObjectName(QStringLiteral("bank-history-window-") + bankQt(std::string(rawValue(window))));
        // `window` is captured by value, as the loop variable is gone by the time of a click.
        connect(button, &OrvaneButton::clicked, this, [this, window] { setHistoryWindow(window); });
        segments->addWidget(button);
    }
    top->addWidget(picker, 0, Qt::AlignTop);
    history->contentLayout()->addLayout(top);
    std::vector<TimeSeriesPoint> points;
    // The model lists captures newest first, while the chart gets them oldest first: c3, c2, c1
    // becomes c1, c2, c3. The totals become doubles, which hold whole numbers exactly up to 2^53.
    for (auto it = snapshots.rbegin(); it != snapshots.rend(); ++it) {
        points.push_back({it->capturedAt, static_cast<double>(it->totalGP)});
    }
    auto* chart = new OrvaneTimeSeriesChart(std::move(points), {}, QStringLiteral("GP"));
    chart->setObjectName(QStringLiteral("bank-history-chart"));
    chart->setAccessibleName(QStringLiteral("Bank value history chart"));
    chart->setFixedHeight(160);
    history->contentLayout()->addWidget(chart);
    auto* caption = new PlainLabel(QStringLiteral("Bank value over captures in the selected window (hover to scrub)."),
                                   TextStyle::caption, ColorToken::textSecondary);
    caption->setWordWrap(true);
    history->contentLayout()->addWidget(caption);
    // Both cards have stretch 1, so they share the free space equally in either direction.
    cardsLayout_->addWidget(history, 1);
    return cards;
}

}  // namespace orvane
