/*
 * Builds one clickable line for a catalogue item and paints its hover background. Everything shown
 * is fixed in the constructor, and neither the entry nor the formatter is kept, only the item id.
 * The line is itself the button, so a click arrives as the inherited clicked signal and itemID()
 * tells which item was meant.
 */
#include "screens/watchlist/WatchlistCatalogResultRow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "kit/LocalizedFormatter.h"
#include "ui/GameEntityIcon.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

WatchlistCatalogResultRow::WatchlistCatalogResultRow(const ItemCatalogEntry& entry,
                                                     const std::optional<std::vector<std::uint8_t>>& icon, bool watched,
                                                     const LocalizedFormatter& formatter, QWidget* parent)
    : QAbstractButton(parent), itemID_(entry.itemId) {
    setObjectName(QStringLiteral("watchlist-catalog-result"));
    setCursor(Qt::PointingHandCursor);
    // A disabled button sends no clicked signal, so an item already watched cannot be picked
    // again.
    setEnabled(!watched);
    const QString name = toQString(entry.name);
    setAccessibleName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(12);
    std::optional<QByteArray> bytes;
    if (icon) {
        // This constructor copies the bytes, so the caller's icon need not outlive the line.
        bytes = QByteArray(reinterpret_cast<const char*>(icon->data()), static_cast<qsizetype>(icon->size()));
    }
    auto* picture = new GameEntityIcon(bytes, name, std::nullopt, std::nullopt, 24, this);
    // The picture and the labels let the mouse through, so a press on them lands on the button
    // itself.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(picture);
    auto* text = new QVBoxLayout;
    text->setSpacing(1);
    // Catalogue names come from outside: always plain text.
    auto* title = new PlainLabel(name, TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
    title->setObjectName(QStringLiteral("watchlist-catalog-name"));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->addWidget(title);
    if (entry.buyLimit) {
        auto* limit = new PlainLabel(QStringLiteral("Buy limit ") + toQString(formatter.grouped(*entry.buyLimit)),
                                     TextStyle::caption, ColorToken::textSecondary, this);
        limit->setAttribute(Qt::WA_TransparentForMouseEvents);
        text->addWidget(limit);
    }
    row->addLayout(text, 1);
    if (watched) {
        auto* watching =
            new PlainLabel(QStringLiteral("Watching"), TextStyle::caption, ColorToken::textSecondary, this);
        watching->setObjectName(QStringLiteral("watchlist-catalog-watching"));
        watching->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(watching);
    }
}

QSize WatchlistCatalogResultRow::sizeHint() const { return layout() != nullptr ? layout()->sizeHint() : QSize(); }

// QAbstractButton leaves painting to its subclasses. Only the hover fill is drawn here, because
// the child widgets paint themselves on top; a disabled line gets no fill.
void WatchlistCatalogResultRow::paintEvent(QPaintEvent*) {
    if (!hovered_ || !isEnabled()) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), OrvaneTheme::color(ColorToken::bgInset, OrvaneTheme::isDark(this)));
}

void WatchlistCatalogResultRow::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    // hovered_ is read only while painting, so each change has to ask for a repaint.
    update();
    QAbstractButton::enterEvent(event);
}

void WatchlistCatalogResultRow::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace orvane
