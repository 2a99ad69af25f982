#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "arena/ArenaPixelScale.h"
#include "arena/ArenaSpriteLibrary.h"
#include "features/practice/InventoryLayout.h"
#include "foundation/Signal.h"
#include "practice/PixelTooltip.h"
#include "records/content/GameItem.h"
#include "sim/DrillSessionModel.h"

namespace orvane {

class InventoryPanel;

// One filled slot of the inventory grid: the supply's icon, all of it clickable.
class InventorySupplyCell final : public QAbstractButton {
public:
    InventorySupplyCell(InventoryPanel& panel, std::int64_t slotIndex, QWidget* parent);

    std::int64_t slotIndex() const { return slotIndex_; }
    void setIcon(std::optional<QImage> icon, int scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    InventoryPanel& panel_;
    std::int64_t slotIndex_;
    std::optional<QImage> icon_;
    int scale_ = 1;
};

// The drill player's 28 slots as the game's side panel shows them: the two
// rows of interface tabs with Inventory selected, the backdrop and one cell
// per filled slot. A click asks the session to use the slot on the next tick.
class InventoryPanel final : public QWidget {
public:
    // `library` null means the shared one; `session` must outlive the panel.
    InventoryPanel(DrillSessionModel& session, std::map<std::int64_t, GameItem> itemsByID,
                   ArenaSpriteLibrary* library = nullptr, int scale = defaultArenaPixelScale,
                   QWidget* parent = nullptr);
    ~InventoryPanel() override;

    // Reads the session and the sprites again; the session's changes call it.
    void refresh();
    // The pack's items, for icons and names, once they have been read.
    void setItems(std::map<std::int64_t, GameItem> itemsByID);
    bool hasItems() const { return !itemsByID_.empty(); }
    // Empty while the panel shows its art.
    QString unavailableMessage() const { return unavailable_; }
    std::optional<std::int64_t> hoveredSlot() const { return hovered_; }
    QWidget* grid() const { return grid_; }
    const PixelTooltip& tooltip() const { return *tooltip_; }

    // The cells' hover: a late leave of an old cell never clears a newer hover.
    void hoverEntered(std::int64_t slotIndex);
    void hoverLeft(std::int64_t slotIndex);
    void useSlot(std::int64_t slotIndex);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string tooltipName(const DrillInventoryItem& item) const;
    std::optional<QImage> icon(std::int64_t itemID);
    void placeTooltip();
    void showUnavailable(QString message, QString spoken);

    DrillSessionModel& session_;
    std::map<std::int64_t, GameItem> itemsByID_;
    ArenaSpriteLibrary& library_;
    int scale_;
    QWidget* tabStrip_ = nullptr;
    QWidget* grid_ = nullptr;
    std::array<InventorySupplyCell*, InventoryLayout::slotCount> cells_{};
    // Lives in the window, so it goes with the panel explicitly.
    QPointer<PixelTooltip> tooltip_;
    std::vector<InventoryLayout::Slot> slots_;
    std::optional<std::int64_t> hovered_;
    QString unavailable_;
    // Decoded once per item id; a failed decode is kept as none.
    std::map<std::int64_t, std::optional<QImage>> icons_;
    SignalConnection sessionChanged_;
};

}  // namespace orvane
