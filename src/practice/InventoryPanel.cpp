/*
 * Shows the drill player's inventory and passes clicks on its cells to the session. refresh() is
 * the centre: the constructor, setItems and each state change run it, and it builds the child
 * widgets on the first success and afterwards only updates them. The slots it stores are what the
 * hover methods and placeTooltip read later. A click changes no widget directly; the cells follow
 * when the session reports its new state. Without the backdrop sprite the panel shrinks to a
 * sentence that it paints itself.
 */
#include "practice/InventoryPanel.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "arena/ArenaSprite.h"
#include "arena/ArenaText.h"
#include "features/practice/ArenaAssetsNote.h"
#include "practice/PixelTooltip.h"

namespace orvane {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString inventoryQText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One interface tab: the selection fill for Inventory, then the tab's sprite.
class InventoryTabButton final : public QWidget {
public:
    // The selection is settled here from the name, so a tab keeps its look for life; it has no
    // click handling.
    InventoryTabButton(std::string_view name, std::optional<QImage> sprite, int scale, QWidget* parent)
        : QWidget(parent), selected_(name == InventoryLayout::selectedTab), sprite_(std::move(sprite)), scale_(scale) {
        const QString shown = QString::fromStdString(InventoryLayout::tabDisplayName(name));
        setObjectName("tools.practice.inventory.tab." + inventoryQText(name));
        setAccessibleName(shown);
        setAccessibleDescription(selected_ ? QStringLiteral("selected") : QString());
        setToolTip(shown);
        setFixedSize(InventoryLayout::tabWidth * scale, InventoryLayout::tabHeight * scale);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (selected_) {
            painter.fillRect(rect(), QColor(106, 42, 36));
            painter.setPen(QPen(QColor(26, 15, 12), 1));
            // Half a pixel inward keeps the 1 wide outline inside the widget; on the bare
            // rectangle half of it would fall outside.
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        // A tab without a sprite keeps its size and fill, so its neighbours stay in place.
        if (sprite_) {
            ArenaSprite{*sprite_, scale_}.paint(painter, QRectF(rect()).center());
        }
    }

private:
    bool selected_;
    std::optional<QImage> sprite_;
    int scale_;
};

// The backdrop under the cells.
class InventoryGrid final : public QWidget {
public:
    InventoryGrid(QImage backdrop, int scale, QWidget* parent)
        : QWidget(parent), backdrop_(std::move(backdrop)), scale_(scale) {
        setObjectName("tools.practice.inventory.grid");
        // At least 1, so a scale of 0 still gives the grid a real size.
        const int framed = std::max(scale, 1);
        setFixedSize(InventoryLayout::gridWidth * framed, InventoryLayout::gridHeight * framed);
    }
    void setBackdrop(QImage backdrop) {
        backdrop_ = std::move(backdrop);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const ArenaSprite sprite{backdrop_, scale_};
        const QSizeF size = sprite.size();
        // Centred on half its own size, the backdrop starts at the grid's top left corner even if
        // the two sizes differ.
        sprite.paint(painter, QPointF(size.width() / 2.0, size.height() / 2.0));
    }

private:
    QImage backdrop_;
    int scale_;
};

}  // namespace

// A cell stands for the same slot index for its whole life; only its icon, name and visibility
// change. Without a focus policy a click does not take the keyboard focus from another widget.
InventorySupplyCell::InventorySupplyCell(InventoryPanel& panel, std::int64_t slotIndex, QWidget* parent)
    : QAbstractButton(parent), panel_(panel), slotIndex_(slotIndex) {
    setObjectName(QStringLiteral("tools.practice.inventory.slot.%1").arg(slotIndex));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { panel_.useSlot(slotIndex_); });
}

void InventorySupplyCell::setIcon(std::optional<QImage> icon, int scale) {
    icon_ = std::move(icon);
    scale_ = scale;
    update();
}

void InventorySupplyCell::paintEvent(QPaintEvent*) {
    if (!icon_ || icon_->isNull()) {
        return;  // An item without an icon stays an invisible, clickable cell.
    }
    // Fitted into the 36 × 32 box, keeping its shape, every pixel hard.
    const QSizeF box(InventoryLayout::iconWidth * scale_, InventoryLayout::iconHeight * scale_);
    // The smaller of the two factors wins. An 18 × 32 icon at scale 2 has a box of 72 × 64,
    // factors 4 and 2, and is drawn at 36 × 64 in the middle of the cell.
    const QSizeF fitted = QSizeF(icon_->size()).scaled(box, Qt::KeepAspectRatio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPointF centre = QRectF(rect()).center();
    painter.drawImage(
        QRectF(centre.x() - fitted.width() / 2.0, centre.y() - fitted.height() / 2.0, fitted.width(), fitted.height()),
        *icon_);
}

void InventorySupplyCell::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    panel_.hoverEntered(slotIndex_);
}

void InventorySupplyCell::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    panel_.hoverLeft(slotIndex_);
}

InventoryPanel::InventoryPanel(DrillSessionModel& session, std::map<std::int64_t, GameItem> itemsByID,
                               ArenaSpriteLibrary* library, int scale, QWidget* parent)
    : QWidget(parent),
      session_(session),
      itemsByID_(std::move(itemsByID)),
      library_(library != nullptr ? *library : ArenaSpriteLibrary::shared()),
      scale_(scale) {
    setObjectName("tools.practice.inventory");
    setAccessibleName("Inventory");
    // The slots are part of the state, so changes of other fields, such as the clock, do not
    // refresh the cells.
    sessionChanged_ = session_.changed.connect([this](DrillSessionModel::Field field) {
        if (field == DrillSessionModel::Field::state) {
            refresh();
        }
    });
    // The signal reports only later changes, so the first fill is done by hand.
    refresh();
}

// The pointer is null if the art never loaded or the tooltip is already gone, and deleting null
// does nothing.
InventoryPanel::~InventoryPanel() { delete tooltip_.data(); }

void InventoryPanel::showUnavailable(QString message, QString spoken) {
    unavailable_ = std::move(message);
    setAccessibleName(spoken);
    // The grid is made together with the tab strip, so one check covers both. They are hidden, not
    // deleted, and a later refresh shows them again.
    if (tabStrip_ != nullptr) {
        tabStrip_->hide();
        grid_->hide();
    }
    const ArenaText note{unavailable_, ArenaFont::plain12, ArenaTextColor::yellow, scale_};
    const QFontMetricsF metrics(note.qfont());
    const int padding = 8 * note.scale();
    // Widths are rounded up so the last letter is not cut. At a note scale of 2 the padding is 16
    // a side, which adds 32 to both width and height.
    setFixedSize(
        static_cast<int>(std::ceil(metrics.horizontalAdvance(unavailable_))) + note.shadowOffset() + 2 * padding,
        static_cast<int>(std::ceil(metrics.height())) + 2 * padding);
    update();
}

void InventoryPanel::setItems(std::map<std::int64_t, GameItem> itemsByID) {
    itemsByID_ = std::move(itemsByID);
    // The cache also remembers ids that had no icon. Without clearing it before the refresh, those
    // cells would stay blank although the new items bring one.
    icons_.clear();
    refresh();
}

void InventoryPanel::refresh() {
    const bool folder = library_.availability() == ArenaAssetAvailability::available;
    const auto backdrop = folder ? library_.sprite(ArenaSpriteGroup::inventory, "inventory-panel") : std::nullopt;
    if (!backdrop) {
        // A missing folder and a missing backdrop show the same sentence; only the spoken name is
        // shorter when the folder is there.
        showUnavailable(inventoryQText(ArenaAssetsNote::notBuilt),
                        inventoryQText(folder ? ArenaAssetsNote::notBuiltShort : ArenaAssetsNote::notBuilt));
        return;
    }
    // An empty message is what stops paintEvent from drawing the sentence.
    unavailable_.clear();
    setAccessibleName("Inventory");
    const int s = scale_;
    const int framed = std::max(s, 1);
    // A null strip marks the first success. Strip, grid, cells and tooltip are made once in this
    // branch and kept.
    if (tabStrip_ == nullptr) {
        tabStrip_ = new QWidget(this);
        tabStrip_->setObjectName("tools.practice.inventory.tabs");
        tabStrip_->setAccessibleName("Interface tabs, Inventory selected");
        const auto& rows = InventoryLayout::tabRows();
        const int tabPitch = (InventoryLayout::tabWidth + InventoryLayout::tabGap) * s;
        // The last tab has no gap after it: 7 tabs of width w and gap g take 7(w + g) - g, that is
        // 7w + 6g.
        const auto rowWidth = [&](const auto& row) {
            return static_cast<int>(row.size()) * tabPitch - InventoryLayout::tabGap * s;
        };
        const int stripWidth = std::max(rowWidth(rows[0]), rowWidth(rows[1]));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The narrower row is centred over the wider one. The strip's width and height both
            // count on two rows.
            int x = (stripWidth - rowWidth(rows[r])) / 2;
            const int y = static_cast<int>(r) * (InventoryLayout::tabHeight + InventoryLayout::tabGap) * s;
            for (const std::string_view name : rows[r]) {
                auto* tab = new InventoryTabButton(name, library_.sprite(ArenaSpriteGroup::tabs, name), s, tabStrip_);
                tab->move(x, y);
                x += tabPitch;
            }
        }
        tabStrip_->setFixedSize(stripWidth, (2 * InventoryLayout::tabHeight + InventoryLayout::tabGap) * s);
        grid_ = new InventoryGrid(*backdrop, s, this);
        // Cells start hidden, and their place in cells_ equals their slot index, which the fill
        // loop below depends on.
        for (std::int64_t index = 0; index < InventoryLayout::slotCount; ++index) {
            auto* cell = new InventorySupplyCell(*this, index, grid_);
            const PanelRect frame = InventoryLayout::cellFrame(index, s);
            cell->setGeometry(QRectF(frame.x, frame.y, frame.width, frame.height).toRect());
            cell->hide();
            cells_[static_cast<std::size_t>(index)] = cell;
        }
        tooltip_ = new PixelTooltip(PixelTooltip::Style{}, s, grid_);
        // The narrower of strip and grid is centred within the wider one's width.
        const int width = std::max(tabStrip_->width(), grid_->width());
        tabStrip_->move((width - tabStrip_->width()) / 2, 0);
        grid_->move((width - grid_->width()) / 2, tabStrip_->height() + InventoryLayout::stripToGridGap * s);
        setFixedSize(width, grid_->y() + grid_->height());
    } else {
        // grid_ is only ever given an InventoryGrid, which makes this cast valid; the header
        // cannot name the type, as it is local to this source.
        static_cast<InventoryGrid*>(grid_)->setBackdrop(*backdrop);
    }
    tabStrip_->show();
    grid_->show();

    // Stored for the hover as well. The loop uses the same index for cells_, so there must be no
    // more than slotCount entries.
    slots_ = InventoryLayout::slots(session_.state().player.inventorySlots);
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        InventorySupplyCell* cell = cells_[index];
        const auto& supply = slots_[index].supply;
        if (!supply) {
            cell->hide();
            continue;
        }
        const QString name = QString::fromStdString(tooltipName(*supply));
        cell->setIcon(icon(InventoryLayout::SupplyCatalog::itemID(*supply)), framed);
        cell->setToolTip(name);
        cell->setAccessibleName(name);
        cell->show();
    }
    // The supply under a resting pointer may have changed without a new enter event, so the
    // tooltip is placed again once slots_ is current.
    placeTooltip();
    update();
}

// While an id has no entry among the items, the catalog receives an empty name to work with.
std::string InventoryPanel::tooltipName(const DrillInventoryItem& item) const {
    const auto found = itemsByID_.find(InventoryLayout::SupplyCatalog::itemID(item));
    return InventoryLayout::SupplyCatalog::tooltipName(item, found == itemsByID_.end() ? "" : found->second.name);
}

// A cached entry is returned even when it holds no image. An unknown id, a missing or empty icon
// and a failed decode all end as such an entry, so none is tried again until setItems clears the
// cache.
std::optional<QImage> InventoryPanel::icon(std::int64_t itemID) {
    if (const auto known = icons_.find(itemID); known != icons_.end()) {
        return known->second;
    }
    std::optional<QImage> decoded;
    const auto found = itemsByID_.find(itemID);
    if (found != itemsByID_.end() && found->second.icon && !found->second.icon->empty()) {
        QImage image;
        const auto& bytes = *found->second.icon;
        if (image.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) {
            decoded = std::move(image);
        }
    }
    icons_.emplace(itemID, decoded);
    return decoded;
}

void InventoryPanel::hoverEntered(std::int64_t slotIndex) {
    hovered_ = slotIndex;
    placeTooltip();
}

void InventoryPanel::hoverLeft(std::int64_t slotIndex) {
    // If the pointer enters slot 5 before slot 4 reports its leave, hovered_ is already 5, so
    // leaving 4 changes nothing.
    if (hovered_ == slotIndex) {
        hovered_.reset();
        placeTooltip();
    }
}

void InventoryPanel::useSlot(std::int64_t slotIndex) { session_.useSupply(slotIndex); }

void InventoryPanel::placeTooltip() {
    // There is no tooltip before the first successful refresh.
    if (tooltip_ == nullptr) {
        return;
    }
    // The hovered index is checked against the current slots before it is used, and an empty slot
    // is turned away before its supply is dereferenced below.
    if (!hovered_ || *hovered_ < 0 || *hovered_ >= static_cast<std::int64_t>(slots_.size()) ||
        slots_[static_cast<std::size_t>(*hovered_)].isEmpty()) {
        tooltip_->showText({}, {});
        return;
    }
    const auto& item = *slots_[static_cast<std::size_t>(*hovered_)].supply;
    const auto [x, y] = InventoryLayout::tooltipCentre(*hovered_, scale_);
    tooltip_->showText(QString::fromStdString(tooltipName(item)), QPointF(x, y));
}

void InventoryPanel::paintEvent(QPaintEvent*) {
    // With the art present, the child widgets do all the drawing.
    if (unavailable_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    ArenaText{unavailable_, ArenaFont::plain12, ArenaTextColor::yellow, scale_}.paint(painter, QRectF(rect()).center());
}

}  // namespace orvane
