#include "screens/attempts/AttemptHistoryList.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

#include "kit/BadgeStyle.h"
#include "kit/PanelSurfaceAppearance.h"
#include "screens/attempts/AttemptHistoryListModel.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SurfacePainter.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

// Paints one history row as an interactive card, the selected one raised.
class AttemptHistoryRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), AttemptHistoryList::rowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QWidget*>(option.widget);
        // The window carries the scheme; the view's own palette is the item view's.
        const bool dark = view != nullptr ? OrvaneTheme::isDark(view->window()) : true;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF plate = QRectF(option.rect).marginsRemoved(QMarginsF(SurfacePainter::surfaceMargins()));
        const bool hovering = (option.state & QStyle::State_MouseOver) != 0;
        const PanelSurfaceState state{OrvaneSurfaceRole::standard,
                                      index.data(AttemptHistoryListModel::selectedRole).toBool(), true, hovering};
        SurfacePainter::paintPanel(*painter, plate, state, cardCornerCut, true, dark, hovering ? 1.0 : 0.0);

        const QRectF content = plate.adjusted(14, 6, -14, -6);
        double right = content.right();
        // Outcome, then wave, then the badge, right to left.
        const QFont captionFont = OrvaneTheme::font(TextStyle::caption);
        const QString outcome = index.data(AttemptHistoryListModel::outcomeRole).toString();
        const auto outcomeColor =
            static_cast<ColorToken>(index.data(AttemptHistoryListModel::outcomeColorRole).toInt());
        const double outcomeWidth = std::max(72.0, QFontMetricsF(captionFont).horizontalAdvance(outcome));
        painter->setFont(captionFont);
        painter->setPen(OrvaneTheme::color(outcomeColor, dark));
        painter->drawText(QRectF(right - outcomeWidth, content.top(), outcomeWidth, content.height()),
                          Qt::AlignVCenter | Qt::AlignRight, outcome);
        right -= outcomeWidth + 12;

        const QFont waveFont = OrvaneTheme::digitsFont(TextStyle::secondary);
        const QString wave = index.data(AttemptHistoryListModel::waveRole).toString();
        const double waveWidth = std::max(64.0, QFontMetricsF(waveFont).horizontalAdvance(wave));
        painter->setFont(waveFont);
        painter->setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
        painter->drawText(QRectF(right - waveWidth, content.top(), waveWidth, content.height()),
                          Qt::AlignVCenter | Qt::AlignRight, wave);
        right -= waveWidth + 12;

        const auto style =
            sourceBadgeStyle(static_cast<FactSource>(index.data(AttemptHistoryListModel::sourceRole).toInt()));
        const QString badgeText = toQString(style.title);
        const QFontMetricsF badgeMetrics(captionFont);
        const double glyph = badgeMetrics.height();
        const double badgeWidth = badgeMetrics.horizontalAdvance(badgeText) + 16 + glyph + 4;
        const double badgeHeight = badgeMetrics.height() + 8;
        const QRectF capsule(right - badgeWidth, content.center().y() - badgeHeight / 2, badgeWidth, badgeHeight);
        painter->setPen(QPen(OrvaneTheme::color(style.tint, dark, 0.66), 1));
        painter->setBrush(OrvaneTheme::color(style.tint, dark, 0.18));
        painter->drawRoundedRect(capsule, badgeHeight / 2, badgeHeight / 2);
        const QColor ink = OrvaneTheme::color(ColorToken::textPrimary, dark);
        SymbolGlyphs::paint(*painter, QRectF(capsule.left() + 8, capsule.top(), glyph, capsule.height()), style.symbol,
                            ink, glyph);
        painter->setPen(ink);
        painter->setFont(captionFont);
        painter->drawText(QRectF(capsule.left() + 8 + glyph + 4, capsule.top(), capsule.width(), capsule.height()),
                          Qt::AlignVCenter | Qt::AlignLeft, badgeText);
        right = capsule.left() - 12;

        // Title over the start time.
        const QFont titleFont = OrvaneTheme::font(TextStyle::bodyEmphasis);
        const QFontMetricsF titleMetrics(titleFont);
        const QFontMetricsF captionMetrics(captionFont);
        const double textWidth = std::max(0.0, right - content.left());
        const double blockHeight = titleMetrics.height() + 2 + captionMetrics.height();
        const double top = content.center().y() - blockHeight / 2;
        painter->setFont(titleFont);
        painter->setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
        painter->drawText(QRectF(content.left(), top, textWidth, titleMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth));
        painter->setFont(captionFont);
        painter->setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
        painter->drawText(QRectF(content.left(), top + titleMetrics.height() + 2, textWidth, captionMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          captionMetrics.elidedText(index.data(AttemptHistoryListModel::startedRole).toString(),
                                                    Qt::ElideRight, textWidth));
        painter->restore();
    }
};

}  // namespace

AttemptHistoryList::AttemptHistoryList(AttemptHistoryListModel& model, QWidget* parent)
    : QListView(parent), model_(model) {
    setObjectName(QStringLiteral("attempt-history"));
    setModel(&model_);
    setItemDelegate(new AttemptHistoryRowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (onChoose) {
            onChoose(index.data(AttemptHistoryListModel::idRole).toString().toStdString());
        }
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { fitToRows(); });
    fitToRows();
}

void AttemptHistoryList::fitToRows() {
    setFixedHeight(model_.rowCount() * rowHeight);
    updateGeometry();
}

QSize AttemptHistoryList::sizeHint() const { return {300, model_.rowCount() * rowHeight}; }

QSize AttemptHistoryList::minimumSizeHint() const { return {200, model_.rowCount() * rowHeight}; }

void AttemptHistoryList::wheelEvent(QWheelEvent* event) {
    // The page scrolls; the list never does on its own.
    event->ignore();
}

}  // namespace orvane
