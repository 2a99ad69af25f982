/*
 * Shows one watched item as a panel and turns clicks into open and remove requests carrying its
 * id. The constructor builds the lasting frame: a figures area, the remove button, a slot for the
 * sparkline and the alert controls. Each setState() call then empties and refills the figures,
 * creates, updates or drops the sparkline, and passes the stored alert to the controls. Until the
 * first setState() the id is 0, so a row needs its state before its signals mean anything.
 */
#include "screens/watchlist/WatchlistItemRow.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "features/watchlist/WatchlistPageContent.h"
#include "kit/GPFormatter.h"
#include "screens/watchlist/WatchlistAlertControls.h"
#include "ui/FreshnessBadge.h"
#include "ui/GameEntityIcon.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneSparkline.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// Keeps "no icon" apart from an icon with no bytes: the first gives nullopt, the second an empty
// QByteArray. The bytes are copied.
std::optional<QByteArray> watchlistIconBytes(const std::optional<std::vector<std::uint8_t>>& icon) {
    if (!icon) {
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(icon->data()), static_cast<qsizetype>(icon->size()));
}

// takeAt() hands over the layout item but not the widget it holds, so the widget is dropped
// separately. It is hidden at once because deleteLater() waits for the event loop, and the old
// figures would otherwise stay visible beside the new ones. A nested layout is its own item: it is
// emptied first, then freed by the delete below, which also frees stretches.
void clearWatchlistLayout(QLayout& layout) {
    while (QLayoutItem* child = layout.takeAt(0)) {
        if (QWidget* widget = child->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (QLayout* inner = child->layout()) {
            clearWatchlistLayout(*inner);
        }
        delete child;
    }
}

}  // namespace

WatchlistItemRow::WatchlistItemRow(QWidget* parent) : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent) {
    setObjectName(QStringLiteral("watchlist-row"));
    setCursor(Qt::PointingHandCursor);
    auto* column = contentLayout();
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    figures_ = new QWidget(this);
    auto* figuresLayout = new QHBoxLayout(figures_);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    figuresLayout->setSpacing(12);
    top->addWidget(figures_, 1, Qt::AlignTop);
    remove_ = new OrvaneButton(QStringLiteral("Remove"), OrvaneButtonRole::quiet, true, this);
    remove_->setObjectName(QStringLiteral("watchlist-remove"));
    top->addWidget(remove_, 0, Qt::AlignTop);
    column->addLayout(top);

    sparkSlot_ = new QVBoxLayout;
    sparkSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(sparkSlot_);

    controls_ = new WatchlistAlertControls(120, this);
    column->addWidget(controls_);

    // itemID_ is read when the click happens, so the request names the item of the latest
    // setState().
    connect(remove_, &QAbstractButton::clicked, this, [this] { Q_EMIT removeRequested(itemID_); });
}

void WatchlistItemRow::setState(const WatchlistRowState& state, const LocalizedFormatter& formatter) {
    itemID_ = state.item.itemID;
    const QString name = toQString(state.name);
    // The cast relies on the constructor having given figures_ a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(figures_->layout());
    clearWatchlistLayout(*row);
    row->addWidget(new GameEntityIcon(watchlistIconBytes(state.icon), name, std::nullopt, std::nullopt, 24, figures_),
                   0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(new PlainLabel(name, TextStyle::bodyEmphasis, ColorToken::textPrimary, figures_));
    std::vector<double> sparkPoints;
    // Each quote appears only if its side is known, and the margin needs both. A price with high
    // 1200 and no low shows the Buy label and the badge, but neither Sell nor the margin line.
    if (const auto& price = state.price) {
        auto* quotes = new QHBoxLayout;
        quotes->setSpacing(8);
        const QFont digits = OrvaneTheme::tabularFiguresFont(TextStyle::caption);
        if (price->high) {
            auto* buy = new PlainLabel(QStringLiteral("Buy ") + toQString(GPFormatter::string(*price->high)), digits,
                                       ColorToken::accentMoss, figures_);
            buy->setObjectName(QStringLiteral("watchlist-buy"));
            quotes->addWidget(buy);
        }
        if (price->low) {
            auto* sell = new PlainLabel(QStringLiteral("Sell ") + toQString(GPFormatter::string(*price->low)), digits,
                                        ColorToken::textSecondary, figures_);
            sell->setObjectName(QStringLiteral("watchlist-sell"));
            quotes->addWidget(sell);
        }
        quotes->addStretch(1);
        text->addLayout(quotes);
        if (price->high && price->low) {
            auto* margin = new PlainLabel(toQString(WatchlistPageContent::marginLine(
                                              *price->high, *price->low, state.item.itemID, state.buyLimit, formatter)),
                                          digits, ColorToken::textSecondary, figures_);
            margin->setObjectName(QStringLiteral("watchlist-margin"));
            margin->setWordWrap(true);
            text->addWidget(margin);
        }
        text->addWidget(new FreshnessBadge(FreshnessState::cached, price->fetchedAt, figures_), 0, Qt::AlignLeft);
        sparkPoints = WatchlistPageContent::sparklinePoints(price->timeseriesPoints());
    } else {
        text->addWidget(new PlainLabel(QStringLiteral("No cached price yet \u2014 refresh to fetch."),
                                       TextStyle::caption, ColorToken::textSecondary, figures_));
    }
    row->addLayout(text, 1);

    // sparkPoints is also empty when there is no price, so a chart left from an earlier state goes
    // away too. Clearing the pointer keeps sparkline() from returning a widget about to be deleted
    // and lets a later state create a new one.
    if (sparkPoints.empty()) {
        if (sparkline_ != nullptr) {
            sparkline_->hide();
            sparkline_->deleteLater();
            sparkline_ = nullptr;
        }
    } else if (sparkline_ == nullptr) {
        sparkline_ = new OrvaneSparkline(std::move(sparkPoints), this);
        sparkline_->setFixedHeight(48);
        sparkline_->setAccessibleName(QStringLiteral("24 hour price sparkline for ") + name);
        sparkSlot_->addWidget(sparkline_);
    } else {
        sparkline_->setPoints(std::move(sparkPoints));
    }

    controls_->setCurrent(state.item.alertDirection, state.item.alertPrice);
}

void WatchlistItemRow::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    OrvanePanel::mousePressEvent(event);
}

// A click needs a left press and a left release, both on the row; pressing here and letting go
// outside does nothing. pressed_ is reset either way, and the signal goes out last, once the base
// class has handled the event.
void WatchlistItemRow::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    OrvanePanel::mouseReleaseEvent(event);
    if (click) {
        Q_EMIT openRequested(itemID_);
    }
}

}  // namespace orvane
